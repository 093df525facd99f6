#include "core/study/StudyRows.h"

#include "core/check/CheckNumberText.h"
#include "core/hull/ResultCaptions.h"
#include "core/study/CsvField.h"
#include "core/study/SpectrumCache.h"

#include <array>

namespace dravelin {

namespace {

// The decimals of the check's figures, as the check window rounds them for
// reading: the check is an estimate, and more digits would only suggest an
// accuracy it does not have.
constexpr int kLengthDecimals = 2; // drafts, freeboard and heave, m
constexpr int kPeriodDecimals = 2; // s
constexpr int kRatioDecimals = 2;  // Tn / Tp

// One number column of the check: its name, the figure of a whole check it
// shows and that figure's decimals.
struct CheckNumberColumn {
    std::string_view name;
    double (*value)(const check::DesignCheckResult&);
    int decimals;
};

// The yes/no column sits among the numbers, after the loaded freeboard, so
// the numbers come in two runs around it.
constexpr std::string_view kExceedsColumn = "check_loaded_exceeds_max_draft";

using check::DesignCheckResult;

constexpr std::array<CheckNumberColumn, 3> kDraftColumns{{
    {"check_ballast_draft", [](const DesignCheckResult& r) { return r.ballast.heave.draft; }, kLengthDecimals},
    {"check_loaded_draft", [](const DesignCheckResult& r) { return r.loaded.heave.draft; }, kLengthDecimals},
    {"check_loaded_freeboard", [](const DesignCheckResult& r) { return r.loaded.heave.freeboard; }, kLengthDecimals},
}};

constexpr std::array<CheckNumberColumn, 9> kResponseColumns{{
    {"check_peak_period", [](const DesignCheckResult& r) { return r.sea.peakPeriod; }, kPeriodDecimals},
    {"check_ballast_natural_period", [](const DesignCheckResult& r) { return r.ballast.heave.naturalPeriod; },
     kPeriodDecimals},
    {"check_loaded_natural_period", [](const DesignCheckResult& r) { return r.loaded.heave.naturalPeriod; },
     kPeriodDecimals},
    {"check_ballast_period_ratio", [](const DesignCheckResult& r) { return r.ballast.periodRatio; }, kRatioDecimals},
    {"check_loaded_period_ratio", [](const DesignCheckResult& r) { return r.loaded.periodRatio; }, kRatioDecimals},
    {"check_ballast_significant_heave", [](const DesignCheckResult& r) { return r.ballast.significantHeave; },
     kLengthDecimals},
    {"check_loaded_significant_heave", [](const DesignCheckResult& r) { return r.loaded.significantHeave; },
     kLengthDecimals},
    {"check_ballast_max_heave_3h", [](const DesignCheckResult& r) { return r.ballast.maxHeave3h; }, kLengthDecimals},
    {"check_loaded_max_heave_3h", [](const DesignCheckResult& r) { return r.loaded.maxHeave3h; }, kLengthDecimals},
}};

constexpr std::size_t kCheckNumberColumns = kDraftColumns.size() + 1 + kResponseColumns.size();

} // namespace

StudyRows::StudyRows(const DesignVariant& variant, StudyGrid grid, NumberText numbers,
                     std::optional<double> checkDampingRatio, CheckColumns checkColumns)
    : variant_(variant)
    , grid_(std::move(grid))
    , numbers_(std::move(numbers))
    , checkDampingRatio_(checkDampingRatio)
    , checkColumns_(checkColumns)
    , checkSeparators_{numbers_.separators().decimal, ""}
    , delimiter_(numbers_.separators().decimal == "," ? ';' : ',')
    , spectra_(std::make_unique<SpectrumCache>(grid_.waveHeights()))
{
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
    for (const CheckNumberColumn& column : kDraftColumns)
        names.push_back(column.name);
    names.push_back(kExceedsColumn);
    for (const CheckNumberColumn& column : kResponseColumns)
        names.push_back(column.name);
    names.push_back("check_error_kind");
    names.push_back("check_error_at");
    return names;
}

StudyRow StudyRows::row(std::uint64_t design) const
{
    StudyRow row;
    row.inputs = grid_.inputs(design, numbers_);
    std::optional<ArithmeticError> spectrumError =
        spectra_->spectrumError(grid_.waveHeightOf(design), row.inputs.waveHeight, numbers_);
    // A study row writes no curve texts: only its field texts are read.
    const PressOptions options{CurveTexts::Skipped, CurveTexts::Skipped, true, checkDampingRatio_};
    static_cast<PressOutcome&>(row) =
        pressDesignAfterSpectrum(variant_.arrangement, row.inputs, numbers_, options, std::move(spectrumError));
    return row;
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
    const DesignCheckResult* result = row.check && row.check->result ? &*row.check->result : nullptr;
    // A stopped design has no check: every column empty. A check error: the
    // numbers empty and the error named.
    if (result == nullptr) {
        out.append(kCheckNumberColumns, delimiter_);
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
    auto appendNumbers = [&](const auto& columns) {
        for (const CheckNumberColumn& column : columns) {
            appendCsvField(out, check::checkNumberText(column.value(*result), column.decimals, checkSeparators_),
                           delimiter_);
            out.push_back(delimiter_);
        }
    };
    appendNumbers(kDraftColumns);
    out.append(result->loaded.heave.exceedsMaxDraft ? "yes" : "no").push_back(delimiter_);
    appendNumbers(kResponseColumns);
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
