// The main() of every GoogleTest executable. It takes the locale from the
// environment first, as a program does, so that running the suite under
// LC_ALL=de_DE.UTF-8 really puts the C library in a comma-decimal locale:
// the number model must give the same texts whatever that locale is.
#include <gtest/gtest.h>

#include <clocale>

int main(int argc, char** argv)
{
    std::setlocale(LC_ALL, "");
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
