#pragma once

#include "core/numeric/ArithmeticError.h"

#include <gtest/gtest.h>

namespace dravelin::test {

// Expects `action` to throw an ArithmeticError of `kind`, and nothing else.
template <class Action> void expectError(ErrorKind kind, Action&& action)
{
    try {
        action();
        ADD_FAILURE() << "no error, expected " << errorKindName(kind);
    } catch (const ArithmeticError& error) {
        EXPECT_EQ(error.kind(), kind) << error.what();
    }
}

} // namespace dravelin::test
