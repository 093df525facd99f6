// The --locale separators as dravelin-calc and its report program look them
// up: the bytes QLocale gives, multi-byte separators whole, and no silent
// fall-back to the C locale for a name QLocale does not know.

#include "cli/locale/LocaleSeparators.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using dravelin::Separators;
using dravelin::cli::localeSeparators;
using dravelin::cli::lookupLocaleSeparators;

struct LocaleCase {
    const char* name;
    std::optional<Separators> separators;
};

TEST(LocaleSeparatorsTest, GivesTheBytesOfEachLocaleAndNoneForAnUnknownName)
{
    const LocaleCase cases[] = {
        {"de_DE", Separators{",", "."}},
        {"en_US", Separators{".", ","}},
        // U+202F NARROW NO-BREAK SPACE, three bytes.
        {"fr_FR", Separators{",", "\xE2\x80\xAF"}},
        // U+066B ARABIC DECIMAL SEPARATOR and U+066C ARABIC THOUSANDS SEPARATOR.
        {"ar_EG", Separators{"\xD9\xAB", "\xD9\xAC"}},
        // The C locale is asked for by name, not fallen back to.
        {"C", Separators{".", ","}},
        {"POSIX", Separators{".", ","}},
        {"xx_QQ", std::nullopt},
    };
    for (const LocaleCase& each : cases) {
        SCOPED_TRACE(each.name);
        EXPECT_EQ(localeSeparators(each.name), each.separators);
        // The program links QtCore: every lookup can be made, and answers the same.
        const dravelin::cli::LocaleAnswer answer = lookupLocaleSeparators(each.name);
        EXPECT_EQ(answer.separators, each.separators);
        EXPECT_EQ(answer.unavailable, "");
    }
}

TEST(LocaleSeparatorsTest, SystemIsAKnownName)
{
    EXPECT_NE(localeSeparators("system"), std::nullopt);
}

} // namespace
