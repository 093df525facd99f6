#include "core/hull/ResultField.h"

namespace dravelin {

namespace {

// The one table of control names. The cubic number is the arrangement's own.
constexpr std::array<std::string_view, kResultFields.size()> kNames{
    "", "BC1", "BC2", "LBP", "Beam", "MD1", "MDD1", "WS", "Draft", "Draft2", "Th", "txtwn", "txtwnl", "vBM", "vSF",
};

} // namespace

std::string_view resultFieldName(ResultField field, const ArrangementRow& arrangement) noexcept
{
    if (field == ResultField::CubicNumber)
        return arrangement.cubicField;
    return kNames[static_cast<std::size_t>(field)];
}

std::optional<ResultField> resultFieldNamed(std::string_view name) noexcept
{
    for (const ArrangementRow& arrangement : arrangementRows())
        if (name == arrangement.cubicField)
            return ResultField::CubicNumber;
    for (std::size_t i = 1; i < kNames.size(); ++i)
        if (name == kNames[i])
            return kResultFields[i];
    return std::nullopt;
}

} // namespace dravelin
