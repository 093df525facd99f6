// Linked into every window test: before any Qt object exists, points
// fontconfig at a configuration that holds exactly the fonts scripts/setup
// installs (tests/support/TestFonts.cmake), so a window test sees the fonts a
// new user's machine has, not whatever else this machine happens to carry,
// whether ctest started it or a developer did. DRAVELIN_TEST_FONTS=dejavu
// narrows it to DejaVu alone, the widest fallback; DRAVELIN_TEST_FONTS=system
// leaves the environment's FONTCONFIG_FILE as it is, for a look with the
// machine's own fonts.

#include <cstdlib>
#include <string>

namespace {

const bool kFontsChosen = [] {
    const char* choice = std::getenv("DRAVELIN_TEST_FONTS");
    const std::string name = choice != nullptr ? choice : "setup";
    if (name == "system")
        return false;
    const std::string file =
        std::string(DRAVELIN_TEST_FONTS_DIR) + "/" + (name == "dejavu" ? "dejavu" : "setup") + ".conf";
    return setenv("FONTCONFIG_FILE", file.c_str(), 1) == 0;
}();

} // namespace
