#include "core/hull/DesignInputTable.h"

#include "core/hull/PlainCaption.h"

namespace dravelin {

namespace {

constexpr std::array<DesignInputRow, 3> kDesignInputs{{
    {DesignInput::Capacity, &DesignInputs::capacity, "capacity", "OSC", "txtOSC", "Oil Storage Capasity ",
     "(1000 bbls)", "Capacity", "Capacity", "1000 bbls", "capacity", "(1000 bbls)"},
    {DesignInput::Payload, &DesignInputs::payload, "payload", "Pay", "txtPay", "Payload", "     (tonnes)", "Payload",
     "Payload", "tonnes", "payload", "t"},
    {DesignInput::WaveHeight, &DesignInputs::waveHeight, "hs", "Hs", "txtHs", "Wave amplitude (Hs)", "",
     "Wave height Hs", "Hs", "m", "Hs", "m"},
}};

std::string withUnit(std::string_view caption, std::string_view unit)
{
    std::string text(caption);
    text += " (";
    text += unit;
    text += ')';
    return text;
}

} // namespace

const std::array<DesignInputRow, 3>& designInputTable()
{
    return kDesignInputs;
}

const DesignInputRow& designInputRow(DesignInput input) noexcept
{
    return kDesignInputs[static_cast<std::size_t>(input)];
}

const std::string& inputText(const DesignInputs& inputs, DesignInput input) noexcept
{
    return inputs.*designInputRow(input).text;
}

std::string& inputText(DesignInputs& inputs, DesignInput input) noexcept
{
    return inputs.*designInputRow(input).text;
}

std::string captionWithUnit(const DesignInputRow& row)
{
    return withUnit(row.caption, row.unit);
}

std::string shortCaptionWithUnit(const DesignInputRow& row)
{
    return withUnit(row.shortCaption, row.unit);
}

std::string plainLabel(const DesignInputRow& row)
{
    std::string label(row.label);
    label += ' ';
    label += row.unitLabel;
    return plainCaption(label);
}

std::string inputsSentence(const DesignInputs& inputs)
{
    std::string sentence;
    for (const DesignInputRow& row : kDesignInputs) {
        if (!sentence.empty())
            sentence += ", ";
        sentence += row.sentenceName;
        sentence += ' ';
        sentence += inputs.*row.text;
        sentence += ' ';
        sentence += row.sentenceUnit;
    }
    return sentence;
}

std::optional<DesignInput> firstNonNumericInput(const DesignInputs& inputs, const NumberText& numbers)
{
    for (const DesignInputRow& row : kDesignInputs)
        if (!numbers.isNumber(inputs.*row.text))
            return row.input;
    return std::nullopt;
}

} // namespace dravelin
