#include "cli/CommandLine.h"

#include "cli/DisplayText.h"
#include "core/study/InputRange.h"
#include "core/study/StudyGrid.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <span>

namespace dravelin::cli {

namespace {

enum class Option {
    Capacity,
    Payload,
    WaveHeight,
    Variant,
    Json,
    Locale,
    Digits,
    Threads,
    Shard,
    Header,
    NoHeader,
    Check,
    Curves,
    Report,
    Help,
    Version
};

// More workers than this is a typing error, not a machine.
constexpr unsigned kMaxThreads = 1024;

struct CommandLineOption {
    std::string_view name;
    Option option;
    // True accepts --name=VALUE or takes the next argument as the value; false refuses any "=",
    // even with nothing after it.
    bool takesValue;
};

// The command line's own options; the check's come from its table
// (core/check/CheckOptions.h).
constexpr std::array<CommandLineOption, 16> kOptions{{
    {"--capacity", Option::Capacity, true},
    {"--payload", Option::Payload, true},
    {"--hs", Option::WaveHeight, true},
    {"--variant", Option::Variant, true},
    {"--json", Option::Json, false},
    {"--locale", Option::Locale, true},
    {"--digits", Option::Digits, true},
    {"--threads", Option::Threads, true},
    {"--shard", Option::Shard, true},
    {"--header", Option::Header, false},
    {"--no-header", Option::NoHeader, false},
    {"--check", Option::Check, false},
    {"--curves", Option::Curves, false},
    {"--report", Option::Report, true},
    {"--help", Option::Help, false},
    {"--version", Option::Version, false},
}};

const check::CheckOptionRow* findCheckOptionFlag(std::string_view name)
{
    for (const check::CheckOptionRow& row : check::checkOptions())
        if (row.flag == name)
            return &row;
    return nullptr;
}

// Names are compared whole, so a shortened form such as --cap is unknown. The pointer refers to
// the constant table and stays valid for the whole run; nullptr means no such option.
const CommandLineOption* findOption(std::string_view name)
{
    for (const CommandLineOption& known : kOptions)
        if (known.name == name)
            return &known;
    return nullptr;
}

// Whether `text` is well-formed UTF-8: no stray continuation byte, no
// overlong form, no surrogate, nothing above U+10FFFF. The report is saved
// by Qt, which holds a file name as Unicode text and writes it back as
// UTF-8; a name that is not UTF-8 would come back as another name.
bool isUtf8(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 0;
        // These bounds apply to the first byte after the lead only; later bytes may be anything
        // from 0x80 to 0xBF. Four lead bytes narrow them below.
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        if (lead < 0x80) {
            ++i;
            continue;
        }
        // 0x80 to 0xBF are continuation bytes and cannot lead. 0xC0 and 0xC1 would encode values
        // below 0x80, which fit in one byte, so two-byte forms start at 0xC2.
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            // After 0xE0 a byte below 0xA0 would be an overlong form of a value under U+0800.
            // After 0xED a byte above 0x9F would give a surrogate, U+D800 to U+DFFF.
            low = lead == 0xE0 ? 0xA0 : 0x80;
            high = lead == 0xED ? 0x9F : 0xBF;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            // After 0xF0 a byte below 0x90 would be an overlong form of a value under U+10000.
            // After 0xF4 a byte above 0x8F would pass U+10FFFF.
            low = lead == 0xF0 ? 0x90 : 0x80;
            high = lead == 0xF4 ? 0x8F : 0xBF;
        } else {
            return false;
        }
        // Keeps the loop below from reading past the end when the text stops inside a character.
        // The subtraction cannot wrap, since i is less than the size here.
        if (text.size() - i < length)
            return false;
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            // For the bytes C3 A9 the length is 2 and A9 lies within 80 to BF, so the pair is
            // accepted; C3 28 fails because 28 is below 80.
            if (next < (k == 1 ? low : 0x80) || next > (k == 1 ? high : 0xBF))
                return false;
        }
        i += length;
    }
    return true;
}

// Only the error is set, so whatever had been gathered of a request is dropped and the caller gets
// nothing half-filled.
ParsedCommandLine failure(std::string message)
{
    ParsedCommandLine parsed;
    parsed.error = std::move(message);
    return parsed;
}

// K/N with 1 <= K <= N <= the most designs of a study (more parts than
// designs would only be empty), or nothing.
std::optional<StudyShard> readShard(std::string_view text)
{
    // Reads a text that is digits from end to end. from_chars stops at the first other character,
    // so "3x" fails on stop == end, and a number too large for 64 bits fails on the error code.
    auto readWhole = [](std::string_view digits, std::uint64_t& value) {
        const char* end = digits.data() + digits.size();
        const auto [stop, code] = std::from_chars(digits.data(), end, value);
        // The emptiness test must stay first, because front() needs at least one character. The
        // cast is there because isdigit is undefined for negative char values.
        return !digits.empty() && std::isdigit(static_cast<unsigned char>(digits.front())) && code == std::errc() &&
               stop == end;
    };
    // Splits at the first slash. "1/2/3" leaves "2/3" as the second half, which then fails as a
    // whole number.
    const std::size_t slash = text.find('/');
    StudyShard shard;
    if (slash == std::string_view::npos || !readWhole(text.substr(0, slash), shard.number) ||
        !readWhole(text.substr(slash + 1), shard.parts))
        return std::nullopt;
    // "3/8" passes; "0/8", "9/8" and "1/0" do not.
    if (shard.parts < 1 || shard.parts > StudyGrid::kMaxDesigns || shard.number < 1 || shard.number > shard.parts)
        return std::nullopt;
    return shard;
}

// The synopsis of the check's options: "dravelin-calc ... --check" and each
// option the usage line does not name already, an option that needs one
// other alone inside that one's brackets, wrapped between brackets.
std::string checkSynopsis()
{
    const std::span<const check::CheckOptionRow> rows = check::checkOptions();
    const std::string_view usage = usageLine();
    // "[FLAG VALUE", the start of an option's brackets.
    const auto opening = [](const check::CheckOptionRow& row) {
        std::string text(1, '[');
        text.append(row.flag).append(1, ' ').append(row.valueName);
        return text;
    };
    const auto inUsage = [&](const check::CheckOptionRow& row) {
        return usage.find(opening(row)) != std::string_view::npos;
    };
    // A group's parts, the option and each option inside its brackets: a
    // line breaks between two parts, so a group of many fits the width.
    std::vector<std::string> groups;
    for (const check::CheckOptionRow& row : rows) {
        if (inUsage(row) || row.needsOneOf.size() == 1)
            continue;
        groups.push_back(opening(row));
        for (const check::CheckOptionRow& inner : rows)
            if (!inUsage(inner) && inner.needsOneOf.size() == 1 && inner.needsOneOf.front() == row.keyword)
                groups.push_back(opening(inner) + ']');
        groups.back().push_back(']');
    }
    constexpr std::size_t kWidth = 79;
    const std::string start = "       dravelin-calc ... --check";
    const std::string indent(21, ' ');
    std::string text = start;
    std::size_t lineLength = start.size();
    for (const std::string& group : groups) {
        const bool wraps = lineLength + 1 + group.size() > kWidth;
        if (wraps)
            text.append(1, '\n').append(indent);
        else
            text.push_back(' ');
        text.append(group);
        lineLength = (wraps ? indent.size() : lineLength + 1) + group.size();
    }
    return text + '\n';
}

// The check's options in the help, one paragraph each from its row: the
// flag and its value in the first column, the row's lines beside them.
std::string checkOptionHelp()
{
    constexpr std::size_t kDescriptionColumn = 20;
    std::string text;
    for (const check::CheckOptionRow& row : check::checkOptions()) {
        std::string head = "  " + std::string(row.flag) + " " + std::string(row.valueName);
        head.resize(std::max(kDescriptionColumn, head.size() + 1), ' ');
        text += head;
        for (const char c : row.help) {
            text += c;
            if (c == '\n')
                text.append(kDescriptionColumn, ' ');
        }
        text += '\n';
    }
    return text;
}

// "The texts are read ... and so are the numbers of --damping, ... and
// --kg.", naming every number option of the check, wrapped as the help is.
std::string numberOptionsSentence()
{
    std::vector<std::string> flags;
    for (const check::CheckOptionRow& row : check::checkOptions())
        if (row.kind == check::CheckOptionKind::Number)
            flags.emplace_back(row.flag);
    std::string list;
    for (std::size_t i = 0; i < flags.size(); ++i)
        list += (i == 0 ? "" : i + 1 == flags.size() ? " and " : ", ") + flags[i];
    const std::string sentence =
        "The texts are read as the main window reads what a user types, and so are the numbers of " + list + ".";
    constexpr std::size_t kWidth = 76;
    std::string text;
    std::size_t lineLength = 0;
    std::size_t at = 0;
    while (at < sentence.size()) {
        std::size_t end = sentence.find(' ', at);
        if (end == std::string::npos)
            end = sentence.size();
        const std::string_view word(sentence.data() + at, end - at);
        if (lineLength > 0 && lineLength + 1 + word.size() > kWidth) {
            text += '\n';
            lineLength = 0;
        } else if (lineLength > 0) {
            text += ' ';
            ++lineLength;
        }
        text += word;
        lineLength += word.size();
        at = end + 1;
    }
    return text + '\n';
}

} // namespace

std::vector<const std::string*> CalcRequest::checkOptionTexts(std::string_view keyword) const
{
    std::vector<const std::string*> texts;
    for (const CheckOptionText& given : checkOptions)
        if (given.row->keyword == keyword)
            texts.push_back(&given.text);
    return texts;
}

const std::string* CalcRequest::checkOption(std::string_view keyword) const
{
    for (const CheckOptionText& given : checkOptions)
        if (given.row->keyword == keyword)
            return &given.text;
    return nullptr;
}

// Has no newline at its end: helpText() appends a raw string that begins with one.
std::string_view usageLine()
{
    return "usage: dravelin-calc --capacity TEXT --payload TEXT --hs TEXT --variant 40|50|60 [--json] [--locale NAME] "
           "[--threads N] [--shard K/N] [--header | --no-header] [--check [--damping Z]] [--report FILE.pdf]";
}

std::string_view versionText()
{
    // The version macro must expand to a string literal, since it is joined to its neighbours at
    // compile time. The view therefore points at static storage.
    return "dravelin-calc " DRAVELIN_VERSION "\n";
}

std::string helpText()
{
    std::string text(usageLine());
    text += '\n';
    text += checkSynopsis();
    text += R"(       dravelin-calc --help | --version

Computes one Dravelin design headlessly: the Pierson-Moskowitz spectrum and
the whole results window of one hull arrangement, exactly as the desktop
application shows them. Without --json it prints one row per field: the
field name, its caption, the caption's unit and the text the field shows.

  --capacity TEXT   oil storage capacity, thousands of barrels
  --payload TEXT    payload, tonnes
  --hs TEXT         significant wave height Hs, metres
  --variant N       hull arrangement: 40, 50 or 60 (the cubic-number percentage)
  --json            print one JSON object with every field text and the three
                    300-point curves instead of the readable table
  --locale NAME     read and write numbers with the separators of locale NAME
                    (e.g. de_DE, fr_FR; "system" for the user's settings);
                    default: "." decimal and "," group separator
  --digits exact    write every number of the table and of a study's CSV as
                    the shortest decimal that reads back as its double, with
                    no group separators: the fields as the doubles of their
                    shown values, the check's figures as the check computed
                    them; default: as shown
  --threads N       workers of a study (default: one per core)
  --shard K/N       write only the K-th of N equal, contiguous parts of a
                    study, in design order (1 <= K <= N)
  --header          write the study's header line
  --no-header       leave the study's header line out; default: a header for
                    a whole study and for --shard 1/N only, so the N parts
                    written one after the other are the whole study
  --check           add the design check: consistent hydrostatics and heave
                    in the sea state (a "check" object in the JSON, a "Design
                    check" section in the table; in a study, the check
                    columns check_ballast_draft ... check_error_at before
                    error_kind). An error of the check is reported there and
                    leaves the design and the exit status as they are
  --curves          with --check and --json, the check's RAOs too: the
                    amplitude and phase of heave, pitch and roll of each
                    condition at every tenth point of the check's grid
                    (0.01 to 5 rad/s)
)";
    text += checkOptionHelp();
    text += R"(  --report FILE     write the design report of the one design to FILE as PDF
                    (A4, or Letter where the locale asks for it) instead of
                    the table: the inputs, every field with its caption, the
                    three charts, the design check and a note on the model,
                    as "Save report..." of a results window writes it. Needs
                    the desktop build; runs without a display
  --help            print this help
  --version         print the version

Each option also takes the form --name=VALUE, which allows an empty value or
one that begins with "-": --capacity=-500, --payload=

)";
    text += numberOptionsSentence();
    text += R"(
A design study: give any of --capacity, --payload, --hs as FROM:TO:STEP, e.g.
--capacity 500:1,500:100 --hs 2.5:10:0.5, with the numbers written under the
locale's separators. Every combination is computed (capacity outermost, then
payload, then hs; at most 10000000) and written as CSV to standard output: a
header, then one row per design with its three inputs, the shown text of every
field, and error_kind and error_at for a design that stopped (its fields left
empty). With --check, each complete design also gets the design check's
drafts, loaded freeboard, "yes"/"no" beyond the maximum draught, peak and
natural periods, period ratios and heave, each condition's KG, GM, roll
period and its ratio to Tp (empty where GM <= 0), pitch natural period, pitch
RAO at that period, significant and largest pitch, and the hull girder's
required and estimated section modulus and utilisation (empty outside the
rule's 90 to 500 m), with two decimals and no group separators; with
--scatter also check_ballast_operability, check_loaded_operability (fractions,
four decimals), check_ballast_long_term_heave and check_loaded_long_term_heave
(the scatter file read once for the whole study); and check_error_kind and
check_error_at where the check stopped. The check's further figures follow
the error columns, each condition's motions last (its damping ratios, roll
and the pitch RAO's peak: check_ballast_heave_damping_ratio ...).
Fields are separated by "," or, where "," is the decimal separator,
by ";", and quoted as RFC 4180 says. When standard error is a terminal and
standard output is not, standard error shows the progress of a study that
takes more than a second.

A study can be spread over processes or machines with --shard K/N: the N
parts hold every design once, in order, and concatenated from 1 to N they are
byte for byte the whole study. Each part runs on its own --threads workers
and shows its own progress.

Exit status:
  0  success; for a study, the whole study was written, designs that stopped
     included
  1  the calculation stopped with an arithmetic error
  2  a usage error, or an input that is not a number
  3  the output could not be written
)";
    return text;
}

ParsedCommandLine parseCommandLine(const std::vector<std::string_view>& arguments)
{
    std::optional<std::string> capacity, payload, waveHeight, variant, locale, digits, threads, shard;
    bool json = false;
    bool check = false;
    bool curves = false;
    std::vector<CheckOptionText> checkOptions;
    std::optional<std::string> report;
    bool header = false;
    bool noHeader = false;
    bool help = false;
    bool version = false;

    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (!argument.starts_with("--"))
            return failure("unexpected argument \"" + valueExcerpt(argument) + "\"");

        const std::size_t equals = argument.find('=');
        const std::string_view name = argument.substr(0, equals);
        const CommandLineOption* known = findOption(name);
        const check::CheckOptionRow* checkOption = known == nullptr ? findCheckOptionFlag(name) : nullptr;
        if (known == nullptr && checkOption == nullptr)
            return failure("unknown option " + valueExcerpt(name));
        // Every option of the check takes a value.
        const bool takesValue = known == nullptr || known->takesValue;

        std::optional<std::string> value;
        if (equals != std::string_view::npos) {
            if (!takesValue)
                return failure(std::string(name) + " takes no value");
            value = std::string(argument.substr(equals + 1));
        } else if (takesValue) {
            // The separate form takes the next argument, even "-500"; a
            // following option means the value was forgotten.
            if (i + 1 >= arguments.size() || arguments[i + 1].starts_with("--"))
                return failure("missing value for " + std::string(name));
            value = std::string(arguments[++i]);
        }

        auto store = [&](std::optional<std::string>& slot) -> bool {
            if (slot)
                return false;
            slot = std::move(value);
            return true;
        };
        if (checkOption != nullptr) {
            for (const CheckOptionText& given : checkOptions)
                if (given.row == checkOption && !checkOption->repeatable)
                    return failure(std::string(name) + " given twice");
            checkOptions.push_back({checkOption, std::move(*value)});
            continue;
        }
        bool fresh = true;
        switch (known->option) {
        case Option::Capacity:
            fresh = store(capacity);
            break;
        case Option::Payload:
            fresh = store(payload);
            break;
        case Option::WaveHeight:
            fresh = store(waveHeight);
            break;
        case Option::Variant:
            fresh = store(variant);
            break;
        case Option::Locale:
            fresh = store(locale);
            break;
        case Option::Digits:
            fresh = store(digits);
            break;
        case Option::Threads:
            fresh = store(threads);
            break;
        case Option::Shard:
            fresh = store(shard);
            break;
        case Option::Header:
            fresh = !header;
            header = true;
            break;
        case Option::NoHeader:
            fresh = !noHeader;
            noHeader = true;
            break;
        case Option::Check:
            fresh = !check;
            check = true;
            break;
        case Option::Curves:
            fresh = !curves;
            curves = true;
            break;
        case Option::Report:
            fresh = store(report);
            break;
        case Option::Json:
            fresh = !json;
            json = true;
            break;
        case Option::Help:
            help = true;
            break;
        case Option::Version:
            version = true;
            break;
        }
        if (!fresh)
            return failure(std::string(name) + " given twice");
    }

    if (help || version) {
        ParsedCommandLine parsed;
        parsed.help = help;
        parsed.version = !help;
        return parsed;
    }

    std::string missing;
    for (const auto& [slot, name] : {std::pair{&capacity, "--capacity"}, std::pair{&payload, "--payload"},
                                     std::pair{&waveHeight, "--hs"}, std::pair{&variant, "--variant"}}) {
        if (!*slot)
            missing += (missing.empty() ? "" : ", ") + std::string(name);
    }
    if (!missing.empty())
        return failure("missing " + missing);

    CalcRequest request;
    if (*variant == "40")
        request.variant = 40;
    else if (*variant == "50")
        request.variant = 50;
    else if (*variant == "60")
        request.variant = 60;
    else
        return failure("--variant must be 40, 50 or 60, not \"" + valueExcerpt(*variant) + "\"");

    request.inputs = {std::move(*capacity), std::move(*payload), std::move(*waveHeight)};
    request.json = json;
    if (json && (InputRange::isRangeText(request.inputs.capacity) || InputRange::isRangeText(request.inputs.payload) ||
                 InputRange::isRangeText(request.inputs.waveHeight)))
        return failure("--json shows one design; a study with a range writes CSV");
    check::GivenCheckOptions given;
    given.check = check || report;
    for (const CheckOptionText& option : checkOptions)
        if (!given.has(option.row->keyword))
            given.keywords.push_back(option.row->keyword);
    if (const auto problem = check::checkOptionProblem(given, check::OptionNaming::Flag))
        return failure(*problem);
    for (const check::CheckOptionRow& row : check::checkOptions())
        for (const CheckOptionText& option : checkOptions)
            if (option.row == &row && row.kind == check::CheckOptionKind::File)
                if (const auto problem = check::fileNameProblem(row, option.text, check::OptionNaming::Flag))
                    return failure(*problem);
    if (report) {
        if (report->empty())
            return failure("--report needs the name of the PDF file to write");
        if (!isUtf8(*report))
            return failure("--report needs a file name in UTF-8; this one would be saved under another name");
        if (json)
            return failure("--report writes the report instead of the table; it takes no --json");
        if (InputRange::isRangeText(request.inputs.capacity) || InputRange::isRangeText(request.inputs.payload) ||
            InputRange::isRangeText(request.inputs.waveHeight))
            return failure("--report reports one design; a study with a range writes CSV");
        request.report = std::move(report);
    }
    if (curves && !(check && json))
        return failure("--curves adds the check's RAOs to the JSON; give --check and --json too");
    request.check = check;
    request.curves = curves;
    request.checkOptions = std::move(checkOptions);
    if (threads) {
        unsigned count = 0;
        const char* end = threads->data() + threads->size();
        const auto [stop, code] = std::from_chars(threads->data(), end, count);
        if (threads->empty() || code != std::errc() || stop != end || count < 1 || count > kMaxThreads ||
            !std::isdigit(static_cast<unsigned char>(threads->front())))
            return failure("--threads must be a whole number from 1 to " + std::to_string(kMaxThreads) + ", not \"" +
                           valueExcerpt(*threads) + "\"");
        request.threads = count;
    }
    if (shard || header || noHeader) {
        if (!InputRange::isRangeText(request.inputs.capacity) && !InputRange::isRangeText(request.inputs.payload) &&
            !InputRange::isRangeText(request.inputs.waveHeight))
            return failure("--shard, --header and --no-header belong to a study; give an input as FROM:TO:STEP");
        if (header && noHeader)
            return failure("--header and --no-header exclude each other");
        if (header || noHeader)
            request.header = header;
    }
    if (shard) {
        request.shard = readShard(*shard);
        if (!request.shard)
            return failure("--shard must be K/N with whole numbers 1 <= K <= N <= " +
                           std::to_string(StudyGrid::kMaxDesigns) + ", not \"" + valueExcerpt(*shard) + "\"");
    }
    if (digits) {
        if (*digits != "exact")
            return failure("--digits takes exact, not \"" + valueExcerpt(*digits) + "\"");
        if (json)
            return failure("--digits sets the digits of the table and the CSV; the JSON holds every number whole");
        if (request.report)
            return failure("--digits sets the digits of the table and the CSV; it takes no --report");
        request.exactDigits = true;
    }
    if (locale) {
        if (locale->empty())
            return failure("--locale needs a locale name");
        request.locale = std::move(*locale);
    }

    ParsedCommandLine parsed;
    parsed.request = std::move(request);
    return parsed;
}

} // namespace dravelin::cli
