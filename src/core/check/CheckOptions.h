#pragma once

#include "core/check/DesignCheckInputs.h"
#include "core/numeric/NumberText.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace dravelin::check {

// The check's options as one table: every front end (dravelin-calc and its
// help, the Python module and its stubs, the check window) reads what an
// option is called, what it accepts and what it needs from its row, and
// words a problem with it through checkOptionProblem, so an option means the
// same everywhere. A new option is a row here plus its physics (`apply`).
//
// A row's own words are written with placeholders that each front end fills
// with its own names: "{self}" is the option itself, "{check}" what asks for
// the design check, and "{keyword}" any other row, by its Python keyword.
// On the command line "{gamma}" is "--gamma" and "{check}" "--check"; in
// Python they are "gamma" and "check=True".

// How far a number option reaches at each end.
enum class RangeEnd {
    Unbounded, // no bound at this end
    Open,      // the bound itself is refused: 0 < Z
    Closed,    // the bound itself is accepted: 1 <= G
};

struct OptionRange {
    RangeEnd lowEnd = RangeEnd::Unbounded;
    double low = 0.0;
    RangeEnd highEnd = RangeEnd::Unbounded;
    double high = 0.0;

    // Whether `value` is within the range; a NaN or an infinity never is.
    [[nodiscard]] bool contains(double value) const noexcept;
};

enum class CheckOptionKind {
    Number, // a number typed under the locale's separators
    File,   // the name of a file the front end reads
    Text,   // a value of several parts (a point, a limit), read by the row's `read`
};

struct CheckSettings;

// Where the check window puts an option's box: a number box with these
// bounds and steps. The box's bounds lie inside the option's range, since a
// spin box cannot leave an end open.
struct CheckOptionBox {
    std::string_view objectName;     // the box's object name, "dampingRatio"
    std::string_view accessibleName; // "Damping ratio"
    int decimals = 2;
    double low = 0.0;
    double high = 0.0;
    double step = 1.0;
};

struct CheckOptionRow {
    std::string_view flag;    // the command line's option, "--heave-limit"
    std::string_view keyword; // the Python keyword, "heave_limit"
    std::string_view label;   // the check window's caption of its box, with its colon
    std::string_view unit;    // "m", "s", "years"; empty for a ratio
    CheckOptionKind kind = CheckOptionKind::Number;
    std::string_view valueName;         // the help's name of the value, "X"
    std::optional<double> defaultValue; // empty: the check's own choice (no sea state, KG estimated)
    OptionRange range;
    // Only a whole number within the range is accepted (a count, not a
    // measure): 2.5 tanks across is refused, not rounded.
    bool wholeNumber = false;
    // The range in words after "a number ...", e.g. "the peak period, s";
    // empty for none.
    std::string_view meaning;
    // The option belongs to the design check: without it, it would change nothing.
    bool needsCheck = true;
    std::string_view needsCheckWords; // e.g. "{self} belongs to the design check; give {check} too"
    // Besides the check, one of these options (keywords); none: the check alone.
    std::vector<std::string_view> needsOneOf;
    std::string_view needsWords; // e.g. "{self} sets ...; give {scatter} too"
    // Options that cannot be given with this one (keywords).
    std::vector<std::string_view> rulesOut;
    // The option's lines of --help after its name and value, wrapped, lines
    // after the first indented by the help's own indentation.
    std::string_view help;
    // The check window's box; empty objectName for an option set elsewhere
    // in the window (the site's file).
    CheckOptionBox box;
    // The physics: what a number given for the option changes. Nothing for
    // a file option, which its front end reads itself.
    void (*apply)(double value, double& dampingRatio, CheckChoices& choices) = nullptr;
    // A text option may be given more than once (each point on the hull),
    // each value read in the order given.
    bool repeatable = false;
    // A text option's physics: reads one value, its numbers under
    // `numbers`' separators, into `settings`; or the problem with it, in
    // words that follow the option's name ("must be NAME:X:Y:Z ..."). The
    // values of the rows before it are in `settings` already, so a limit
    // can name a point given before it.
    std::optional<std::string> (*read)(std::string_view text, const NumberText& numbers,
                                       CheckSettings& settings) = nullptr;
    // A text option's values back to none given, for a front end that
    // reads the option's whole value anew each time (the check window's
    // box, which holds every value of a repeatable option at once).
    void (*clear)(CheckSettings& settings) = nullptr;
};

// The rows, in the order of the help and of the checks of a command line.
[[nodiscard]] std::span<const CheckOptionRow> checkOptions();
[[nodiscard]] const CheckOptionRow* findCheckOption(std::string_view keyword);

// Adds a row to the table for its own lifetime, after the others, so that a
// test can show a new option reaching every front end from its one row.
// Not for a running program: the table is read without a lock.
class PlantedCheckOption {
  public:
    explicit PlantedCheckOption(CheckOptionRow row);
    ~PlantedCheckOption();
    PlantedCheckOption(const PlantedCheckOption&) = delete;
    PlantedCheckOption& operator=(const PlantedCheckOption&) = delete;

  private:
    const char* flag_; // the row is known by its flag's own text
};

// How a front end names the options in a problem's wording.
enum class OptionNaming {
    Flag,    // "--gamma", "--check"
    Keyword, // "gamma", "check=True"
};
[[nodiscard]] std::string optionName(const CheckOptionRow& row, OptionNaming naming);

// The range in words, as the problem of a number outside it says it: "a
// number between 0 and 1, both excluded", "a number above 0 (the peak
// period, s)", "a number from 1 to 7 (the peakedness)"; "a whole number
// from 1 to 12 (...)" for a row that takes whole numbers only.
[[nodiscard]] std::string rangeWords(const CheckOptionRow& row);

// What was given, by keyword (the front end's text or value is its own).
struct GivenCheckOptions {
    std::vector<std::string_view> keywords;
    bool check = false; // the design check is asked for

    [[nodiscard]] bool has(std::string_view keyword) const;
};

// The first problem of what was given, in the table's order: an option
// without the check (in the rows' order), then an option without one of
// the options it needs, then two options that exclude each other; nothing
// when the options go together. A value is not looked at: see valueProblem.
[[nodiscard]] std::optional<std::string> checkOptionProblem(const GivenCheckOptions& given, OptionNaming naming);

// The problem of a number given for a number option: nothing when `value`
// is a number within its range (and whole, where the row asks it), else "{self} must be <rangeWords>, not
// <shown>", `shown` being the value as the front end shows what was typed
// (the command line quotes the text, Python writes the value's repr).
[[nodiscard]] std::optional<std::string> valueProblem(const CheckOptionRow& row, std::optional<double> value,
                                                      std::string_view shown, OptionNaming naming);

// The problem of a file option's name: an empty one names no file, "{self}
// needs the name of the <meaning>".
[[nodiscard]] std::optional<std::string> fileNameProblem(const CheckOptionRow& row, std::string_view name,
                                                         OptionNaming naming);

// The defaults of the options, applied: the damping ratio and the choices
// the check takes when no option is given. The ratio is the constant
// damping of heave and pitch only where `choices.motions.radiationDamping`
// is false, as a damping option given sets it.
struct CheckSettings {
    double dampingRatio = kDefaultDampingRatio;
    CheckChoices choices;
};
// Applies a number option's value (already within its range) to `settings`.
void applyCheckOption(const CheckOptionRow& row, double value, CheckSettings& settings);

// Reads a text option's value into `settings`, or its problem, "{self}
// <the row's words>, not <shown>" (`shown` as valueProblem takes it).
[[nodiscard]] std::optional<std::string> applyCheckText(const CheckOptionRow& row, std::string_view text,
                                                        std::string_view shown, const NumberText& numbers,
                                                        OptionNaming naming, CheckSettings& settings);

// The separator between the items of a list option (--headings): "," or,
// where "," is the locale's decimal separator, ";", as the study's CSV has
// it. The parts of one item are separated by ":", which no locale takes
// for its numbers.
[[nodiscard]] char listSeparator(const Separators& separators) noexcept;

// A number option's value as typed under `numbers`' separators
// ("20.000,5" under de_DE), or none for a text that is no number or one
// beyond the double range: the problem is then the option's own words.
[[nodiscard]] std::optional<double> readCheckNumber(std::string_view text, const NumberText& numbers);

} // namespace dravelin::check
