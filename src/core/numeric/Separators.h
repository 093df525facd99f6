#pragma once

#include <string>

namespace dravelin {

// The decimal and group separators of the user's regional settings. Every
// reading and writing of number text uses one such pair. Each is a UTF-8
// text, because some regions group with a non-breaking or narrow space.
struct Separators {
    std::string decimal = ".";
    std::string group = ",";

    friend bool operator==(const Separators&, const Separators&) = default;
};

} // namespace dravelin
