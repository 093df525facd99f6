#include "core/study/StudyRows.h"

#include "core/check/CheckNumberText.h"
#include "core/check/CheckQuantities.h"
#include "core/hull/ResultCaptions.h"
#include "core/study/CsvField.h"
#include "core/study/SpectrumCache.h"

#include <algorithm>
#include <array>

namespace dravelin {

namespace {

// One check column of a study: a quantity of the check's table in one
// condition, a figure of the sea, of the hull girder or, with a scatter
// diagram, of a condition at the site. Its figures have the decimals the
// check window reads them to: the check is an estimate, and more digits
// would only suggest an accuracy it does not have.
struct CheckColumn {
    enum class Part { Condition, Sea, Strength, Site };
    Part part;
    std::optional<check::Condition> condition; // none for the sea and the hull girder
    std::string_view key;                      // of the part's table of quantities
};

using check::Condition;
using Part = CheckColumn::Part;

// The drafts and the freeboard first, then the response in the sea, then
// stability, roll and pitch, then the hull girder; the site's columns come
// last, and only with a scatter diagram.
constexpr std::array<CheckColumn, 36> kCheckColumns{{
    {Part::Condition, Condition::Ballast, "draft"},
    {Part::Condition, Condition::Loaded, "draft"},
    {Part::Condition, Condition::Loaded, "freeboard"},
    {Part::Condition, Condition::Loaded, "exceeds_max_draft"},
    {Part::Sea, std::nullopt, "peak_period"},
    {Part::Condition, Condition::Ballast, "natural_period"},
    {Part::Condition, Condition::Loaded, "natural_period"},
    {Part::Condition, Condition::Ballast, "period_ratio"},
    {Part::Condition, Condition::Loaded, "period_ratio"},
    {Part::Condition, Condition::Ballast, "significant_heave"},
    {Part::Condition, Condition::Loaded, "significant_heave"},
    {Part::Condition, Condition::Ballast, "max_heave_3h"},
    {Part::Condition, Condition::Loaded, "max_heave_3h"},
    {Part::Condition, Condition::Ballast, "kg"},
    {Part::Condition, Condition::Loaded, "kg"},
    {Part::Condition, Condition::Ballast, "gm"},
    {Part::Condition, Condition::Loaded, "gm"},
    {Part::Condition, Condition::Ballast, "roll_period"},
    {Part::Condition, Condition::Loaded, "roll_period"},
    {Part::Condition, Condition::Ballast, "roll_period_ratio"},
    {Part::Condition, Condition::Loaded, "roll_period_ratio"},
    {Part::Condition, Condition::Ballast, "pitch_natural_period"},
    {Part::Condition, Condition::Loaded, "pitch_natural_period"},
    {Part::Condition, Condition::Ballast, "pitch_rao_at_natural_frequency"},
    {Part::Condition, Condition::Loaded, "pitch_rao_at_natural_frequency"},
    {Part::Condition, Condition::Ballast, "significant_pitch"},
    {Part::Condition, Condition::Loaded, "significant_pitch"},
    {Part::Condition, Condition::Ballast, "max_pitch_3h"},
    {Part::Condition, Condition::Loaded, "max_pitch_3h"},
    {Part::Strength, std::nullopt, "required_section_modulus"},
    {Part::Strength, std::nullopt, "estimated_section_modulus"},
    {Part::Strength, std::nullopt, "utilisation"},
    {Part::Site, Condition::Ballast, "operability"},
    {Part::Site, Condition::Loaded, "operability"},
    {Part::Site, Condition::Ballast, "long_term_heave"},
    {Part::Site, Condition::Loaded, "long_term_heave"},
}};

constexpr std::size_t kSiteColumns = 4;

// check_<condition>_<key>, check_strength_<key> for the hull girder, or
// check_<key> for the sea.
std::string columnName(const CheckColumn& column)
{
    std::string name = "check_";
    if (column.part == Part::Strength)
        name.append("strength_");
    if (column.condition)
        name.append(check::conditionKey(*column.condition)).push_back('_');
    return name.append(column.key);
}

const check::StrengthQuantity& strengthQuantity(std::string_view key)
{
    const auto quantities = check::strengthQuantities();
    return *std::find_if(quantities.begin(), quantities.end(),
                         [key](const check::StrengthQuantity& q) { return q.key == key; });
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
    // A row writes figures, never the check's sentences.
    checkChoices_.notes = false;
    // The site's columns only where the study has a scatter diagram.
    const std::size_t columns = kCheckColumns.size() - (checkChoices_.scatter ? 0 : kSiteColumns);
    for (std::size_t i = 0; i < columns; ++i)
        checkColumnNames_.push_back(columnName(kCheckColumns[i]));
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
    // A study row writes no curve: only its field texts are read, and the
    // heave sweeps matter only for the errors that can stop the design.
    const PressOptions options{CurveTexts::Skipped, CurveTexts::Skipped, true,
                               checkDampingRatio_,  checkChoices_,       LoadCurves::Dropped};
    // The press is made in place in the row. A braced list is evaluated left
    // to right, so the inputs are moved into the row only after the press
    // has read them.
    return StudyRow{pressDesignAfterSpectrum(variant_.arrangement, inputs, numbers_, options, std::move(spectrumError)),
                    std::move(inputs)};
}

std::string StudyRows::header() const
{
    std::string out;
    for (const DesignInputRow& input : designInputTable())
        out.append(input.name).push_back(delimiter_);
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
        out.append(checkColumnNames_.size(), delimiter_);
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
    const auto number = [&](const std::optional<double>& value, int decimals) {
        appendCsvField(out, check::checkNumberText(value, decimals, checkSeparators_), delimiter_);
    };
    for (std::size_t i = 0; i < checkColumnNames_.size(); ++i) {
        const CheckColumn& column = kCheckColumns[i];
        switch (column.part) {
        case Part::Sea: {
            const check::SeaQuantity& sea = *check::findSeaQuantity(column.key);
            number(sea.value(result->sea), sea.decimals);
            break;
        }
        case Part::Condition: {
            const check::CheckQuantity& quantity = *check::findCheckQuantity(column.key);
            const check::ConditionCheck& condition = check::conditionOf(*result, *column.condition);
            if (quantity.isFigure())
                number(quantity.value(condition), quantity.decimals);
            else
                out.append(quantity.holds(condition) ? "yes" : "no");
            break;
        }
        case Part::Strength: {
            // Empty for a length outside the rule's range.
            const check::StrengthQuantity& quantity = strengthQuantity(column.key);
            if (result->strength)
                number(quantity.value(*result->strength), quantity.decimals);
            break;
        }
        case Part::Site: {
            const check::SiteQuantity& quantity = *check::findSiteQuantity(column.key);
            if (result->site)
                number(quantity.value(check::siteConditionOf(*result->site, *column.condition)), quantity.decimals);
            break;
        }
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
