#pragma once

#include "cli/CalcCommand.h"
#include "core/numeric/Separators.h"

#include <optional>
#include <string_view>

namespace dravelin::cli {

// The decimal and group separators of a named locale, as QLocale knows them:
// "de_DE" gives "," and ".", "system" those of the user's regional settings.
// An empty optional for a name QLocale does not know (it would silently
// fall back to the C locale); "C" itself is known.
std::optional<Separators> localeSeparators(std::string_view name);

// localeSeparators() as the command line asks for it (LocaleLookup): QtCore
// is linked into the program, so every name can be looked up.
LocaleAnswer lookupLocaleSeparators(std::string_view name);

} // namespace dravelin::cli
