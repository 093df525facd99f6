#pragma once

#include "core/numeric/NumberText.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace dravelin {

// The three design inputs, as the user typed them into the main window.
struct DesignInputs {
    std::string capacity;   // txtOSC, thousands of barrels
    std::string payload;    // txtPay, tonnes
    std::string waveHeight; // txtHs, metres
};

// One of the three design inputs, in the main window's order: the order of
// the numeric test, of a study's grid (capacity outermost) and of every list
// of them.
enum class DesignInput { Capacity, Payload, WaveHeight };

// What the system says about one design input: every window, the command
// line, the report and the study read their names, captions and units here.
//
// The typed text's rules are the same for all three: any text that passes
// the numeric test (NumberText::isNumber) under the regional separators, as
// typed, with no default, limit or unit to convert. Its range is the number
// model's: each is read as a CY, so a value beyond the CY range stops the
// press with an overflow; the wave height is read for the spectrum as a
// Long as well, so beyond the 32-bit range it stops the spectrum. Nothing
// checks a range before that: the numeric test is all an input must pass,
// and a negative or zero value goes on to the formulas, which answer it or
// stop with their arithmetic error.
struct DesignInputRow {
    DesignInput input;
    std::string DesignInputs::*text; // where the typed text is kept
    // "capacity", "payload", "hs": the command line's --capacity, the Python
    // keyword, the study's CSV column.
    std::string_view name;
    std::string_view heldName; // "OSC", "Pay", "Hs": the held value's name, the report's first column
    std::string_view boxName;  // "txtOSC", "txtPay", "txtHs": the main window's box
    // The main window's caption beside the box and its unit label, exact,
    // blanks included: the blanks line the words up under the label font.
    // The wave height has its unit in its caption.
    std::string_view label;     // "Oil Storage Capasity ", "Payload", "Wave amplitude (Hs)"
    std::string_view unitLabel; // "(1000 bbls)", "     (tonnes)", ""
    // The input in the words of a study, a report and a results window.
    std::string_view caption;      // "Capacity", "Payload", "Wave height Hs"
    std::string_view shortCaption; // "Capacity", "Payload", "Hs": a table's narrow column
    std::string_view unit;         // "1000 bbls", "tonnes", "m"
    // In a sentence that lists the three ("capacity 500 (1000 bbls),
    // payload 900 t, Hs 10 m"): the word and the unit after the value.
    std::string_view sentenceName; // "capacity", "payload", "Hs"
    std::string_view sentenceUnit; // "(1000 bbls)", "t", "m"
};

// The three, in their order.
const std::array<DesignInputRow, 3>& designInputTable();
// The row of one input.
const DesignInputRow& designInputRow(DesignInput input) noexcept;

// The typed text of `input`.
const std::string& inputText(const DesignInputs& inputs, DesignInput input) noexcept;
std::string& inputText(DesignInputs& inputs, DesignInput input) noexcept;

// "Capacity (1000 bbls)", "Payload (tonnes)", "Wave height Hs (m)".
std::string captionWithUnit(const DesignInputRow& row);
// "Capacity (1000 bbls)", "Payload (tonnes)", "Hs (m)".
std::string shortCaptionWithUnit(const DesignInputRow& row);
// The main window's caption and unit label as one plain caption, the
// layout's blanks gone: "Oil Storage Capasity (1000 bbls)", "Payload
// (tonnes)", "Wave amplitude (Hs)". What an error names an input by, and
// how a screen reader names its box.
std::string plainLabel(const DesignInputRow& row);

// The three inputs in one sentence, each text as given: "capacity 500 (1000
// bbls), payload 900 t, Hs 10 m".
std::string inputsSentence(const DesignInputs& inputs);

// The first input, in the main window's order, whose text is not a number;
// nothing when all three are. The later inputs are not looked at: only the
// first failure is reported.
[[nodiscard]] std::optional<DesignInput> firstNonNumericInput(const DesignInputs& inputs, const NumberText& numbers);

} // namespace dravelin
