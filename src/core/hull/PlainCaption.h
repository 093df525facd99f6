#pragma once

#include <string>
#include <string_view>

namespace dravelin {

// The caption with every run of blanks made one space, and none at either
// end, as QString::simplified() makes it: "Beam    (m) " -> "Beam (m)". The
// blanks are ASCII (space, tab, line feed, vertical tab, form feed, carriage
// return); other bytes, UTF-8 sequences included, are kept. The captions' runs of blanks line the units
// up under a window's label font; in a spreadsheet cell, a report's table or
// on a terminal they only scatter the words.
std::string plainCaption(std::string_view caption);

// A caption split into its words and its unit, the trailing parenthesised
// part after a blank: "Beam   (m)" is "Beam" and "(m)". A caption without
// one has an empty unit. Both parts are plain captions.
struct CaptionParts {
    std::string caption;
    std::string unit;
};
CaptionParts splitCaption(std::string_view caption);

} // namespace dravelin
