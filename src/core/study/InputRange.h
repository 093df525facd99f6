#pragma once

#include "core/numeric/CY.h"
#include "core/numeric/NumberText.h"
#include "core/numeric/internal/Int128.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <variant>

namespace dravelin {

// One input of a design study written as FROM:TO:STEP: the values FROM,
// FROM + STEP, FROM + 2 STEP, ... up to and including TO where a step lands
// on it. The values are exact CY sums, never a running double, so a step of
// 0.1 gives 0.1, 0.2, 0.3 ... and never 0.30000000000000004.
class InputRange {
  public:
    // The three parts of a range text, as typed.
    struct Parts {
        std::string_view from, to, step;
    };

    // Why a range does not read. A front end words it and quotes the part
    // concerned as it quotes anything typed.
    struct Problem {
        enum class Part { From, To, Step };
        enum class Reason {
            NotANumber,
            MoreThanFourDecimals,
            BeyondTheNumberModel,
            ZeroStep,
            StepMustBePositive, // FROM < TO with a negative step
            StepMustBeNegative, // FROM > TO with a positive step
        };
        Part part;
        Reason reason;

        bool operator==(const Problem&) const = default;
    };

    InputRange(CY from, CY step, UInt128 count) noexcept
        : from_(from)
        , step_(step)
        , count_(count)
    {
    }

    // A text is written as a range when it holds a ":"; no number text does.
    static bool isRangeText(std::string_view text) noexcept { return text.find(':') != std::string_view::npos; }
    // FROM, TO and STEP of a range text, or nothing unless there are exactly three.
    [[nodiscard]] static std::optional<Parts> split(std::string_view text) noexcept;

    // Reads a range whose FROM and TO have passed the numeric test. A
    // problem when the step is not a number, is zero or points away from TO,
    // or when a value has more than four decimals or lies beyond the CY
    // range; FROM, TO and STEP are read in that order and the first problem
    // is the one returned. FROM == TO is one value whatever the step's sign.
    [[nodiscard]] static std::variant<InputRange, Problem> read(const Parts& parts, const NumberText& numbers);

    CY from() const noexcept { return from_; }
    CY step() const noexcept { return step_; }
    // How many values: at least 1, at most 2^64 (a one-count step across
    // the whole CY range).
    UInt128 count() const noexcept { return count_; }

    // The k-th value, k < count(): FROM + k STEP, exactly.
    CY value(std::uint64_t k) const noexcept;

  private:
    CY from_, step_;
    UInt128 count_;
};

} // namespace dravelin
