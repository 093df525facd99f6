#pragma once

#include "core/numeric/CY.h"
#include "core/numeric/CYPrinter.h"
#include "core/numeric/ExpectError.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>

namespace dravelin::test {

// Expects `operation` to give exactly the CY of `count` ten-thousandths, or,
// where there is no count, to throw Overflow.
template <class Operation> void expectCountOrOverflow(const std::optional<std::int64_t>& count, Operation&& operation)
{
    if (count)
        EXPECT_EQ(operation(), CY::fromCount(*count));
    else
        expectError(ErrorKind::Overflow, operation);
}

// A row of a table of CY operations that are exact or overflow.
struct CountOrOverflowCase {
    const char* name;
    std::function<CY()> operation;
    std::optional<std::int64_t> count; // nothing: Overflow
};

inline void PrintTo(const CountOrOverflowCase& c, std::ostream* os)
{
    *os << c.name;
}

} // namespace dravelin::test
