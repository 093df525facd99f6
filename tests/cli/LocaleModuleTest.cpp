// The locale module as dravelin-calc loads it: through dlopen() and its C
// entry point, every locale must give the bytes QLocale gives, multi-byte
// separators included, so that the command line and the windows agree.

#include "cli/LocaleModule.h"
#include "cli/LocaleSeparators.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using dravelin::Separators;

class LocaleModuleTest : public testing::Test {
  protected:
    static void SetUpTestSuite()
    {
        module_ = dlopen(DRAVELIN_TEST_LOCALE_MODULE, RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(module_, nullptr) << dlerror();
        entry_ = reinterpret_cast<DravelinLocaleSeparatorsFunction>(dlsym(module_, kDravelinLocaleEntryPoint));
        ASSERT_NE(entry_, nullptr) << dlerror();
    }

    // The separators through the module, or none for an unknown name.
    static std::optional<Separators> throughModule(const std::string& name)
    {
        DravelinLocaleSeparators out{};
        const int status = entry_(name.data(), name.size(), &out);
        EXPECT_NE(status, kDravelinLocaleFailed) << name;
        if (status != kDravelinLocaleKnown)
            return std::nullopt;
        return Separators{std::string(out.decimal, out.decimalSize), std::string(out.group, out.groupSize)};
    }

    static inline void* module_ = nullptr;
    static inline DravelinLocaleSeparatorsFunction entry_ = nullptr;
};

TEST_F(LocaleModuleTest, GivesTheBytesOfQLocaleForEveryName)
{
    // One- to three-byte separators, "system", the C locale, and a name
    // QLocale does not know.
    for (const std::string name :
         {"de_DE", "en_US", "fr_FR", "de_CH", "sv_SE", "ar_EG", "hi_IN", "system", "C", "POSIX", "xx_QQ"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(throughModule(name), dravelin::cli::localeSeparators(name));
    }
}

TEST_F(LocaleModuleTest, TwoByteArabicSeparatorsCrossWhole)
{
    // U+066B ARABIC DECIMAL SEPARATOR and U+066C ARABIC THOUSANDS SEPARATOR.
    EXPECT_EQ(throughModule("ar_EG"), (Separators{"\xD9\xAB", "\xD9\xAC"}));
    EXPECT_EQ(throughModule("xx_QQ"), std::nullopt);
}

} // namespace
