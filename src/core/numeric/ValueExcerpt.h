#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace dravelin {

// A value typed by the user, as a message quotes it: at most the first
// kExcerptCharacters characters, followed by "..." when cut. A command line
// can carry an argument of a hundred kilobytes, and an error message that
// repeats it whole buries the reason. A UTF-8 character is never cut in
// half; bytes that are no valid UTF-8 still count, at most four to a
// character, so the excerpt stays short whatever the bytes.
inline constexpr std::size_t kExcerptCharacters = 60;
std::string valueExcerpt(std::string_view value);

} // namespace dravelin
