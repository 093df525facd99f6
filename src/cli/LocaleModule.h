#pragma once

// The locale module, dravelin-locale.so: the QLocale lookup of
// cli/LocaleSeparators.h behind one C entry point. QtCore, with ICU and the
// rest it needs, takes longer to load than dravelin-calc takes to compute a
// design, so dravelin-calc links none of it and loads this module with
// dlopen() only for --locale. Program and module are built together; the
// version in the entry point's name keeps a module of another layout from
// being called.

#include <cstddef>

extern "C" {

// Each separator as its UTF-8 bytes, not terminated. A separator is one
// character (up to four bytes: "," or U+066B ARABIC DECIMAL SEPARATOR or
// U+202F NARROW NO-BREAK SPACE), with room to spare.
struct DravelinLocaleSeparators {
    char decimal[32];
    std::size_t decimalSize;
    char group[32];
    std::size_t groupSize;
};

// What the entry point returns.
enum DravelinLocaleStatus : int {
    kDravelinLocaleKnown = 1,   // `out` holds the separators
    kDravelinLocaleUnknown = 0, // QLocale does not know the name
    kDravelinLocaleFailed = -1, // a separator longer than its room, or no memory
};

// The separators of the locale `name` (`nameSize` bytes of UTF-8, not
// terminated), as cli::localeSeparators() gives them.
using DravelinLocaleSeparatorsFunction = int (*)(const char* name, std::size_t nameSize, DravelinLocaleSeparators* out);
}

// The name of the entry point, for dlsym().
inline constexpr char kDravelinLocaleEntryPoint[] = "dravelin_locale_separators_v1";
