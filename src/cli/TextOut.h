#pragma once

#include <charconv>
#include <concepts>
#include <string>
#include <string_view>

namespace dravelin::cli {

// What dravelin-calc writes, made whole in memory before it is written: a
// table, a JSON report or a message. It takes texts, characters and whole
// numbers with << as a stream does, and writes whole numbers as the classic
// locale does (no group separator).
//
// The program writes through the C library rather than the standard
// streams: a standard stream sets up the C++ locale with its thirty-odd
// facets when it is made, a tenth of the instructions of a run that computes
// one design (docs/performance.md). Only a study, whose rows go through a
// stream writer, makes a stream.
class TextOut {
  public:
    TextOut& operator<<(std::string_view text)
    {
        text_.append(text);
        return *this;
    }
    TextOut& operator<<(const char* text) { return *this << std::string_view(text); }
    TextOut& operator<<(const std::string& text) { return *this << std::string_view(text); }
    TextOut& operator<<(char c)
    {
        text_.push_back(c);
        return *this;
    }
    template <std::integral Number>
    requires(!std::same_as<Number, char> && !std::same_as<Number, bool>) TextOut& operator<<(Number number)
    {
        char digits[24];
        const auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
        text_.append(digits, end);
        return *this;
    }

    const std::string& text() const { return text_; }

  private:
    std::string text_;
};

} // namespace dravelin::cli
