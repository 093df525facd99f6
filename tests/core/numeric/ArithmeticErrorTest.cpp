// An arithmetic error in words: the one wording of each front end.

#include "core/numeric/ArithmeticError.h"

#include <gtest/gtest.h>

namespace dravelin {
namespace {

TEST(ArithmeticErrorWords, EachWordingNamesTheKindTheStepAndWhereAskedTheOperation)
{
    const ArithmeticError steel(ErrorKind::DivisionByZero, "Double quotient", "the steel weight");
    const ArithmeticError unnamed(ErrorKind::Overflow, "CY product");
    const ArithmeticError bare(ErrorKind::TypeMismatch, "", "the payload");
    struct Case {
        const ArithmeticError& error;
        ErrorWording wording;
        const char* words;
    };
    const Case cases[] = {
        {steel, ErrorWording::Sentence, "Division by zero while computing the steel weight"},
        {steel, ErrorWording::Brief, "Division by zero at the steel weight"},
        {steel, ErrorWording::Diagnostic, "division by zero while computing the steel weight (Double quotient)"},
        // No step named: only the kind, and the operation where it is wanted.
        {unnamed, ErrorWording::Sentence, "Overflow"},
        {unnamed, ErrorWording::Brief, "Overflow"},
        {unnamed, ErrorWording::Diagnostic, "overflow (CY product)"},
        // No operation: no empty parentheses.
        {bare, ErrorWording::Diagnostic, "type mismatch while computing the payload"},
        {bare, ErrorWording::Sentence, "Type mismatch while computing the payload"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(describe(c.error, c.wording), c.words);
    EXPECT_EQ(describe(steel), describe(steel, ErrorWording::Sentence));
}

} // namespace
} // namespace dravelin
