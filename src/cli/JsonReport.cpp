#include "cli/JsonReport.h"

#include <array>

namespace dravelin::cli {

std::string jsonString(std::string_view text)
{
    static constexpr std::array<char, 16> hex{'0', '1', '2', '3', '4', '5', '6', '7',
                                              '8', '9', 'a', 'b', 'c', 'd', 'e', 'f'};
    std::string out;
    out.reserve(text.size() + 2);
    out.push_back('"');
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\f':
            out += "\\f";
            break;
        default:
            if (byte < 0x20) {
                out += "\\u00";
                out.push_back(hex[byte >> 4]);
                out.push_back(hex[byte & 0xf]);
            } else {
                out.push_back(c);
            }
        }
    }
    out.push_back('"');
    return out;
}

namespace {

void writeCurve(std::ostream& out, std::string_view key, const std::optional<Curve>& curve)
{
    out << "  " << jsonString(key) << ": ";
    if (!curve) {
        out << "null";
        return;
    }
    out << '[';
    for (std::size_t i = 0; i < curve->texts.size(); ++i)
        out << (i == 0 ? "" : ", ") << jsonString(curve->texts[i]);
    out << ']';
}

} // namespace

void writeJsonReport(std::ostream& out, const Calculation& calculation)
{
    out << "{\n  \"variant\": " << (calculation.variant ? calculation.variant->percent : 0) << ",\n";

    out << "  \"fields\": {";
    const auto& fields = calculation.design.fields;
    for (std::size_t i = 0; i < fields.size(); ++i)
        out << (i == 0 ? "" : ", ") << jsonString(fields[i].name) << ": " << jsonString(fields[i].text);
    out << "},\n";

    writeCurve(out, "spectrum", calculation.spectrum);
    out << ",\n";
    writeCurve(out, "force", calculation.design.force);
    out << ",\n";
    writeCurve(out, "heave", calculation.design.heave);
    out << ",\n";

    out << "  \"error\": ";
    if (calculation.error) {
        out << "{\"kind\": " << jsonString(errorKindName(calculation.error->kind()))
            << ", \"at\": " << jsonString(calculation.error->at()) << '}';
    } else {
        out << "null";
    }
    out << "\n}\n";
}

} // namespace dravelin::cli
