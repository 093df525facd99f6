#include "core/study/StudyRows.h"

#include "core/check/CheckNumberText.h"
#include "core/check/CheckQuantities.h"
#include "core/hull/ResultCaptions.h"
#include "core/study/CsvField.h"
#include "core/study/SpectrumCache.h"

#include <array>

namespace dravelin {

namespace {

// One check column of a study: a quantity of the check's table in one
// condition, or a figure of the sea. Its figures have the decimals the check
// window reads them to: the check is an estimate, and more digits would only
// suggest an accuracy it does not have.
struct CheckColumn {
    std::optional<check::Condition> condition; // none for the sea
    std::string_view key;                      // of checkQuantities() or, for the sea, seaQuantities()
};

using check::Condition;

// The drafts and the freeboard first, then the response in the sea.
constexpr std::array<CheckColumn, 13> kCheckColumns{{
    {Condition::Ballast, "draft"},
    {Condition::Loaded, "draft"},
    {Condition::Loaded, "freeboard"},
    {Condition::Loaded, "exceeds_max_draft"},
    {std::nullopt, "peak_period"},
    {Condition::Ballast, "natural_period"},
    {Condition::Loaded, "natural_period"},
    {Condition::Ballast, "period_ratio"},
    {Condition::Loaded, "period_ratio"},
    {Condition::Ballast, "significant_heave"},
    {Condition::Loaded, "significant_heave"},
    {Condition::Ballast, "max_heave_3h"},
    {Condition::Loaded, "max_heave_3h"},
}};

// check_<condition>_<key>, or check_<key> for the sea.
std::string columnName(const CheckColumn& column)
{
    std::string name = "check_";
    if (column.condition)
        name.append(check::conditionKey(*column.condition)).push_back('_');
    return name.append(column.key);
}

} // namespace

StudyRows::StudyRows(const DesignVariant& variant, StudyGrid grid, NumberText numbers,
                     std::optional<double> checkDampingRatio, CheckColumns checkColumns,
                     check::CheckChoices checkChoices)
    : variant_(variant)
    , grid_(std::move(grid))
    , numbers_(std::move(numbers))
    , checkDampingRatio_(checkDampingRatio)
    , checkColumns_(checkColumns)
    , checkChoices_(std::move(checkChoices))
    , checkSeparators_{numbers_.separators().decimal, ""}
    , delimiter_(numbers_.separators().decimal == "," ? ';' : ',')
    , spectra_(std::make_unique<SpectrumCache>(grid_.waveHeights()))
{
    for (const CheckColumn& column : kCheckColumns)
        checkColumnNames_.push_back(columnName(column));
    // Every field in load order, under its control name.
    for (const ResultField field : kResultFields)
        fieldColumns_.push_back(resultFieldName(field, variant));
}

StudyRows::~StudyRows() = default;

std::vector<std::string_view> StudyRows::checkColumns() const
{
    std::vector<std::string_view> names;
    if (!hasCheck())
        return names;
    for (const std::string& name : checkColumnNames_)
        names.push_back(name);
    names.push_back("check_error_kind");
    names.push_back("check_error_at");
    return names;
}

StudyRow StudyRows::row(std::uint64_t design) const
{
    DesignInputs inputs = grid_.inputs(design, numbers_);
    std::optional<ArithmeticError> spectrumError =
        spectra_->spectrumError(grid_.waveHeightOf(design), inputs.waveHeight, numbers_);
    // A study row writes no curve texts: only its field texts are read.
    const PressOptions options{CurveTexts::Skipped, CurveTexts::Skipped, true, checkDampingRatio_, checkChoices_};
    // The press is made in place in the row. A braced list is evaluated left
    // to right, so the inputs are moved into the row only after the press
    // has read them.
    return StudyRow{pressDesignAfterSpectrum(variant_.arrangement, inputs, numbers_, options, std::move(spectrumError)),
                    std::move(inputs)};
}

std::string StudyRows::header() const
{
    std::string out;
    for (const std::string_view name : {"capacity", "payload", "hs"})
        out.append(name).push_back(delimiter_);
    for (const std::string_view field : fieldColumns_)
        out.append(field).push_back(delimiter_);
    for (const std::string_view column : checkColumns())
        out.append(column).push_back(delimiter_);
    out.append("error_kind").push_back(delimiter_);
    out.append("error_at").push_back('\n');
    return out;
}

void StudyRows::appendRows(std::uint64_t first, std::uint64_t last, std::string& out) const
{
    for (std::uint64_t design = first; design < last; ++design)
        appendRow(row(design), out);
}

void StudyRows::appendCheckColumns(const StudyRow& row, std::string& out) const
{
    if (!hasCheck())
        return;
    const check::DesignCheckResult* result = row.check && row.check->result ? &*row.check->result : nullptr;
    // A stopped design has no check: every column empty. A check error: the
    // numbers empty and the error named.
    if (result == nullptr) {
        out.append(kCheckColumns.size(), delimiter_);
        if (row.check && row.check->error) {
            appendCsvField(out, errorKindName(row.check->error->kind()), delimiter_);
            out.push_back(delimiter_);
            appendCsvField(out, row.check->error->at(), delimiter_);
            out.push_back(delimiter_);
        } else {
            out.append(2, delimiter_);
        }
        return;
    }
    for (const CheckColumn& column : kCheckColumns) {
        if (!column.condition) {
            const check::SeaQuantity& sea = *check::findSeaQuantity(column.key);
            appendCsvField(out, check::checkNumberText(sea.value(result->sea), sea.decimals, checkSeparators_),
                           delimiter_);
        } else {
            const check::CheckQuantity& quantity = *check::findCheckQuantity(column.key);
            const check::ConditionCheck& condition = check::conditionOf(*result, *column.condition);
            if (quantity.isFigure())
                appendCsvField(out,
                               check::checkNumberText(quantity.value(condition), quantity.decimals, checkSeparators_),
                               delimiter_);
            else
                out.append(quantity.holds(condition) ? "yes" : "no");
        }
        out.push_back(delimiter_);
    }
    out.append(2, delimiter_); // no check error
}

void StudyRows::appendRow(const StudyRow& row, std::string& out) const
{
    for (const std::string* input : {&row.inputs.capacity, &row.inputs.payload, &row.inputs.waveHeight}) {
        appendCsvField(out, *input, delimiter_);
        out.push_back(delimiter_);
    }
    if (row.error) {
        out.append(fieldColumns_.size(), delimiter_);
        appendCheckColumns(row, out);
        appendCsvField(out, errorKindName(row.error->kind()), delimiter_);
        out.push_back(delimiter_);
        appendCsvField(out, row.error->at(), delimiter_);
        out.push_back('\n');
        return;
    }
    for (const std::string_view column : fieldColumns_) {
        if (const ShownField* field = row.design.field(column))
            appendCsvField(out, field->text, delimiter_);
        out.push_back(delimiter_);
    }
    appendCheckColumns(row, out);
    out.push_back(delimiter_); // no error: both error columns empty
    out.push_back('\n');
}

} // namespace dravelin
