// The one entry point of the locale module (cli/LocaleModule.h).

#include "cli/LocaleModule.h"

#include "cli/LocaleSeparators.h"

#include <cstring>
#include <exception>
#include <string>
#include <string_view>

namespace {

bool copySeparator(const std::string& separator, char (&bytes)[32], std::size_t& size)
{
    if (separator.size() > sizeof bytes)
        return false;
    std::memcpy(bytes, separator.data(), separator.size());
    size = separator.size();
    return true;
}

} // namespace

// A C symbol, named as C names its functions, for dlsym().
// NOLINTNEXTLINE(readability-identifier-naming)
extern "C" [[gnu::visibility("default")]] int dravelin_locale_separators_v1(const char* name, std::size_t nameSize,
                                                                            DravelinLocaleSeparators* out)
{
    // No exception crosses into the C caller.
    try {
        const auto separators = dravelin::cli::localeSeparators(std::string_view(name, nameSize));
        if (!separators)
            return kDravelinLocaleUnknown;
        if (!copySeparator(separators->decimal, out->decimal, out->decimalSize) ||
            !copySeparator(separators->group, out->group, out->groupSize))
            return kDravelinLocaleFailed;
        return kDravelinLocaleKnown;
    } catch (const std::exception&) {
        return kDravelinLocaleFailed;
    }
}

// The loader finds the entry point by name and calls it through the
// header's type: the two must agree, and a changed signature needs a new name.
[[maybe_unused]] static constexpr DravelinLocaleSeparatorsFunction kEntryPoint = &dravelin_locale_separators_v1;
