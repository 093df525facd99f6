#include "core/study/StudyRows.h"

#include "core/check/CheckNumberText.h"
#include "core/check/CheckQuantities.h"
#include "core/hull/ResultCaptions.h"
#include "core/study/CsvField.h"
#include "core/study/SpectrumCache.h"
#include "core/study/StudyCheckColumns.h"

namespace dravelin {

StudyRows::StudyRows(const ArrangementRow& variant, StudyGrid grid, NumberText numbers,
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
    // A row writes figures, never the check's sentences nor its points.
    checkChoices_.notes = false;
    checkChoices_.points = false;
    // The site's columns only where the study has a scatter diagram.
    for (const StudyCheckColumn& column : studyCheckColumns())
        if (checkChoices_.scatter || !column.needsSite())
            (column.beforeErrors ? checkFigures_ : laterCheckFigures_).push_back(&column);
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
    for (const StudyCheckColumn* column : checkFigures_)
        names.push_back(column->name);
    names.push_back("check_error_kind");
    names.push_back("check_error_at");
    return names;
}

std::vector<std::string_view> StudyRows::laterCheckColumns() const
{
    std::vector<std::string_view> names;
    if (!hasCheck())
        return names;
    for (const StudyCheckColumn* column : laterCheckFigures_)
        names.push_back(column->name);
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
    out.append("error_at");
    for (const std::string_view column : laterCheckColumns())
        out.append(1, delimiter_).append(column);
    out.push_back('\n');
    return out;
}

void StudyRows::appendRows(std::uint64_t first, std::uint64_t last, std::string& out) const
{
    for (std::uint64_t design = first; design < last; ++design)
        appendRow(row(design), out);
}

void StudyRows::appendFigure(const check::CheckFigure& figure, const check::DesignCheckResult& result,
                             std::string& out) const
{
    if (figure.isYesNo()) {
        // A yes/no the check could not judge (no curve for the criteria) is an empty cell.
        if (figure.isKnown(result))
            out.append(figure.holds(result) ? "yes" : "no");
    } else if (digits_ == Digits::Exact)
        appendCsvField(out, check::exactNumberText(figure.value(result), checkSeparators_), delimiter_);
    else
        appendCsvField(out, check::checkNumberText(figure.value(result), figure.decimals(), checkSeparators_),
                       delimiter_);
}

void StudyRows::appendLaterCheckColumns(const StudyRow& row, std::string& out) const
{
    if (!hasCheck())
        return;
    const check::DesignCheckResult* result = row.check && row.check->result ? &*row.check->result : nullptr;
    for (const StudyCheckColumn* column : laterCheckFigures_) {
        out.push_back(delimiter_);
        if (result != nullptr)
            appendFigure(column->figure, *result, out);
    }
}

void StudyRows::appendCheckColumns(const StudyRow& row, std::string& out) const
{
    if (!hasCheck())
        return;
    const check::DesignCheckResult* result = row.check && row.check->result ? &*row.check->result : nullptr;
    // A stopped design has no check: every column empty. A check error: the
    // numbers empty and the error named.
    if (result == nullptr) {
        out.append(checkFigures_.size(), delimiter_);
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
    // Each figure with the decimals the check window reads it to: the check
    // is an estimate, and more digits would only suggest an accuracy it does
    // not have. A figure the check lacks (no roll period for GM <= 0, no rule
    // outside its lengths) is an empty cell.
    for (const StudyCheckColumn* column : checkFigures_) {
        appendFigure(column->figure, *result, out);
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
        appendLaterCheckColumns(row, out);
        out.push_back('\n');
        return;
    }
    for (const std::string_view column : fieldColumns_) {
        if (const ShownField* field = row.design.field(column)) {
            if (digits_ == Digits::Exact)
                appendCsvField(out, check::exactNumberText(numbers_.toDouble(field->text).value(), checkSeparators_),
                               delimiter_);
            else
                appendCsvField(out, field->text, delimiter_);
        }
        out.push_back(delimiter_);
    }
    appendCheckColumns(row, out);
    out.push_back(delimiter_); // no error: both error columns empty
    appendLaterCheckColumns(row, out);
    out.push_back('\n');
}

} // namespace dravelin
