#include "cli/TableReport.h"

#include "hull/ResultCaptions.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace dravelin::cli {

namespace {

std::string_view trimmed(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    const std::size_t last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

// The caption beside a field in the results window. The cubic number sits
// beside the arrangement's description, and the ballast range reads
// "Ballast Capasity between (cu.m) BC1 And BC2" across one row.
std::string_view captionOf(const DesignVariant& variant, std::string_view field)
{
    if (field == variant.cubicField)
        return variant.description;
    if (field == "BC1")
        return kBallastCaption;
    if (field == "BC2")
        return kBallastAndCaption;
    for (const ResultCaption& row : resultCaptions(variant))
        if (row.field == field)
            return trimmed(row.caption);
    return {};
}

// Display width of a UTF-8 text: a group separator may be a multi-byte
// character such as a narrow no-break space.
std::size_t displayWidth(std::string_view text)
{
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

} // namespace

void writeTableReport(std::ostream& out, const Calculation& calculation)
{
    if (calculation.variant == nullptr)
        return;
    struct Row {
        std::string_view name, caption, text;
    };
    std::vector<Row> rows;
    std::size_t nameWidth = 0, captionWidth = 0, textWidth = 0;
    for (const ShownField& field : calculation.design.fields) {
        const Row row{field.name, captionOf(*calculation.variant, field.name), field.text};
        nameWidth = std::max(nameWidth, displayWidth(row.name));
        captionWidth = std::max(captionWidth, displayWidth(row.caption));
        textWidth = std::max(textWidth, displayWidth(row.text));
        rows.push_back(row);
    }
    for (const Row& row : rows) {
        out << row.name << std::string(nameWidth - displayWidth(row.name) + 2, ' ') << row.caption
            << std::string(captionWidth - displayWidth(row.caption) + 2, ' ')
            << std::string(textWidth - displayWidth(row.text), ' ') << row.text << '\n';
    }
}

std::string describeError(const ArithmeticError& error)
{
    std::string line(errorKindName(error.kind()));
    if (!error.at().empty())
        line += " while computing " + error.at();
    if (!error.operation().empty())
        line += " (" + error.operation() + ")";
    return line;
}

} // namespace dravelin::cli
