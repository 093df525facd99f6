#include "cli/CommandLine.h"

#include "cli/InputRange.h"

#include <array>
#include <cctype>
#include <charconv>

namespace dravelin::cli {

namespace {

enum class Option { Capacity, Payload, WaveHeight, Variant, Json, Locale, Threads, Help };

// More workers than this is a typing error, not a machine.
constexpr unsigned kMaxThreads = 1024;

struct OptionSpec {
    std::string_view name;
    Option option;
    bool takesValue;
};

constexpr std::array<OptionSpec, 8> kOptions{{
    {"--capacity", Option::Capacity, true},
    {"--payload", Option::Payload, true},
    {"--hs", Option::WaveHeight, true},
    {"--variant", Option::Variant, true},
    {"--json", Option::Json, false},
    {"--locale", Option::Locale, true},
    {"--threads", Option::Threads, true},
    {"--help", Option::Help, false},
}};

const OptionSpec* findOption(std::string_view name)
{
    for (const OptionSpec& spec : kOptions)
        if (spec.name == name)
            return &spec;
    return nullptr;
}

ParsedCommandLine failure(std::string message)
{
    ParsedCommandLine parsed;
    parsed.error = std::move(message);
    return parsed;
}

} // namespace

std::string_view usageLine()
{
    return "usage: dravelin-calc --capacity TEXT --payload TEXT --hs TEXT --variant 40|50|60 [--json] [--locale NAME] "
           "[--threads N]";
}

std::string helpText()
{
    std::string text(usageLine());
    text += R"(

Computes one Dravelin design headlessly: the Pierson-Moskowitz spectrum and
the whole results window of one hull arrangement, exactly as the desktop
application shows them.

  --capacity TEXT   oil storage capacity, thousands of barrels
  --payload TEXT    payload, tonnes
  --hs TEXT         significant wave height Hs, metres
  --variant N       hull arrangement: 40, 50 or 60 (the cubic-number percentage)
  --json            print one JSON object with every field text and the three
                    300-point curves instead of the readable table
  --locale NAME     read and write numbers with the separators of locale NAME
                    (e.g. de_DE, fr_FR; "system" for the user's settings);
                    default: "." decimal and "," group separator
  --threads N       workers of a study (default: one per core)
  --help            print this help

Each option also takes the form --name=VALUE, which allows an empty value or
one that begins with "-": --capacity=-500, --payload=

The texts are read as the main window reads what a user types. Exit status:
0 on success, 1 when the calculation stops with an arithmetic error, 2 for a
usage error or an input that is not a number.

A design study: give any of --capacity, --payload, --hs as FROM:TO:STEP, e.g.
--capacity 500:1,500:100 --hs 2.5:10:0.5, with the numbers written under the
locale's separators. Every combination is computed (capacity outermost, then
payload, then hs; at most 10000000) and written as CSV to standard output: a
header, then one row per design with its three inputs, the shown text of every
field, and error_kind and error_at for a design that stopped (its fields left
empty). Fields are separated by "," or, where "," is the decimal separator,
by ";", and quoted as RFC 4180 says. On a terminal, standard error shows the
progress of a study that takes more than a second. The exit status is 0 when
the whole study was written, designs that stopped included.
)";
    return text;
}

ParsedCommandLine parseCommandLine(const std::vector<std::string_view>& arguments)
{
    std::optional<std::string> capacity, payload, waveHeight, variant, locale, threads;
    bool json = false;
    bool help = false;

    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (!argument.starts_with("--"))
            return failure("unexpected argument \"" + std::string(argument) + "\"");

        const std::size_t equals = argument.find('=');
        const std::string_view name = argument.substr(0, equals);
        const OptionSpec* spec = findOption(name);
        if (spec == nullptr)
            return failure("unknown option " + std::string(name));

        std::optional<std::string> value;
        if (equals != std::string_view::npos) {
            if (!spec->takesValue)
                return failure(std::string(name) + " takes no value");
            value = std::string(argument.substr(equals + 1));
        } else if (spec->takesValue) {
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
        bool fresh = true;
        switch (spec->option) {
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
        case Option::Threads:
            fresh = store(threads);
            break;
        case Option::Json:
            fresh = !json;
            json = true;
            break;
        case Option::Help:
            help = true;
            break;
        }
        if (!fresh)
            return failure(std::string(name) + " given twice");
    }

    if (help) {
        ParsedCommandLine parsed;
        parsed.help = true;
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
        return failure("--variant must be 40, 50 or 60, not \"" + *variant + "\"");

    request.inputs = {std::move(*capacity), std::move(*payload), std::move(*waveHeight)};
    request.json = json;
    if (json && (InputRange::isRangeText(request.inputs.capacity) || InputRange::isRangeText(request.inputs.payload) ||
                 InputRange::isRangeText(request.inputs.waveHeight)))
        return failure("--json shows one design; a study with a range writes CSV");
    if (threads) {
        unsigned count = 0;
        const char* end = threads->data() + threads->size();
        const auto [stop, code] = std::from_chars(threads->data(), end, count);
        if (threads->empty() || code != std::errc() || stop != end || count < 1 || count > kMaxThreads ||
            !std::isdigit(static_cast<unsigned char>(threads->front())))
            return failure("--threads must be a whole number from 1 to " + std::to_string(kMaxThreads) + ", not \"" +
                           *threads + "\"");
        request.threads = count;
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
