#pragma once

#include <QString>

#include <string_view>

namespace dravelin {

// The core's UTF-8 text as a QString, the one crossing from the core's plain
// texts into a window. A std::string, a string_view of the core's tables or a
// literal all convert; no length is taken twice and nothing is copied but
// once.
inline QString qText(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace dravelin
