// Linked into every window test: before any Qt object exists, points
// fontconfig at a configuration that holds exactly the fonts scripts/setup
// installs, so a window test sees the fonts a new user's machine has, not
// whatever else this machine happens to carry. DRAVELIN_TEST_FONTS=dejavu
// narrows it to DejaVu alone, the widest fallback. An explicit
// FONTCONFIG_FILE is left as it is.

#include <cstdlib>
#include <string>

namespace {

const bool kFontsChosen = [] {
    if (std::getenv("FONTCONFIG_FILE") != nullptr)
        return false;
    const char* choice = std::getenv("DRAVELIN_TEST_FONTS");
    const std::string name = choice != nullptr && std::string(choice) == "dejavu" ? "dejavu" : "setup";
    const std::string file = std::string(DRAVELIN_TEST_FONTS_DIR) + "/" + name + ".conf";
    return setenv("FONTCONFIG_FILE", file.c_str(), 1) == 0;
}();

} // namespace
