/*
 * Walks the bytes once, counting characters by their lead bytes, and cuts just before the first
 * character beyond the limit.
 */
#include "core/numeric/ValueExcerpt.h"

namespace dravelin {

namespace {

bool isContinuationByte(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

} // namespace

std::string valueExcerpt(std::string_view value)
{
    std::size_t characters = 0;
    std::size_t following = 0; // continuation bytes since the last lead byte
    for (std::size_t i = 0; i < value.size(); ++i) {
        // A fourth continuation byte in a row, or one at the very start, counts as a character.
        if (isContinuationByte(value[i]) && following < 3 && i > 0) {
            ++following;
            continue;
        }
        following = 0;
        if (characters == kExcerptCharacters)
            return std::string(value.substr(0, i)) + "...";
        ++characters;
    }
    return std::string(value);
}

} // namespace dravelin
