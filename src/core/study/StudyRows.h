#pragma once

#include "core/check/CheckQuantities.h"
#include "core/hull/ArrangementRow.h"
#include "core/numeric/NumberText.h"
#include "core/study/StudyGrid.h"
#include "core/study/StudyRow.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dravelin {

class SpectrumCache;
struct StudyCheckColumn;

// The rows of a design study: each design of the grid computed as one press
// of the variant's button, and its CSV text. The one source of rows for
// everything that shows a study, so a window, a whole CSV and its shards
// agree to the byte.
//
// Each design is one press: the spectrum first, then the load. The spectrum
// depends on the wave height alone, so it is computed once for each wave
// height of the study, and a design whose spectrum fails carries that error,
// as a press would stop there before the hull is computed.
//
// A row holds no curve (LoadCurves::Dropped): a study reads its fields, so
// the heave sweeps are run only where they might stop the design, and a row
// carries neither the curves' values nor their texts.
//
// CSV columns: capacity, payload, hs (the texts handed to the calculation),
// the shown text of every field in load order (the cubic number under the
// variant's own name, CN40, CN50 or CN60), then error_kind and error_at. A
// complete design leaves the two error columns empty; a design that stopped
// shows only its inputs and its error, so no half-computed design is read as
// a result.
//
// A study made with a damping ratio also runs the design check of every
// complete design (check::checkDesign, at that damping) and writes its
// figures in the check columns (checkColumns()), between the field columns
// and error_kind, and in its further columns (laterCheckColumns()) after
// error_at. They are plain decimal texts under the decimal separator,
// without group separators so that a spreadsheet reads them as numbers, with
// the decimals the check window shows them with; a yes/no, such as
// check_loaded_exceeds_max_draft, is "yes" or "no". Together the columns are
// those of studyCheckColumns(), every figure of the check's JSON: those a
// study has always written stand before error_kind, the others follow
// error_at, so the header without them is the beginning of the header with
// them. A check that stops leaves the numbers empty and names its error in
// check_error_kind and check_error_at; a design that stopped leaves every
// check column empty. Without a damping ratio there are no check columns,
// and the header and rows are those of a study without the check.
class StudyRows {
  public:
    // `checkDampingRatio`: the check's damping ratio, 0 < zeta < 1, for a
    // study with the check columns; nothing for a study without them.
    // With CheckColumns::Left, every complete row still carries its check
    // (a window plots its figures) but the CSV is that of a study without
    // the check, as dravelin-calc writes it without --check.
    enum class CheckColumns { Written, Left };
    StudyRows(const ArrangementRow& variant, StudyGrid grid, NumberText numbers,
              std::optional<double> checkDampingRatio = std::nullopt, CheckColumns checkColumns = CheckColumns::Written,
              check::CheckChoices checkChoices = {});
    ~StudyRows();

    const StudyGrid& grid() const noexcept { return grid_; }
    std::uint64_t designs() const noexcept { return grid_.designs(); }
    // The field names of the columns after the inputs, in load order.
    const std::vector<std::string_view>& fieldColumns() const noexcept { return fieldColumns_; }
    // Whether the study writes the design check's columns, and the check's
    // damping ratio.
    bool hasCheck() const noexcept { return checkDampingRatio_.has_value() && checkColumns_ == CheckColumns::Written; }
    const std::optional<double>& checkDampingRatio() const noexcept { return checkDampingRatio_; }
    const check::CheckChoices& checkChoices() const noexcept { return checkChoices_; }
    // The names of the check columns, check_ballast_draft ... check_error_at;
    // empty for a study without the check.
    std::vector<std::string_view> checkColumns() const;
    // The names of the check's further columns, written after error_at:
    // every figure of the check's JSON that checkColumns() does not hold;
    // empty for a study without the check.
    std::vector<std::string_view> laterCheckColumns() const;
    // "," or, where "," is the decimal separator, ";".
    char delimiter() const noexcept { return delimiter_; }

    // How a row writes its numbers: as shown (the fields' texts, the check's
    // figures to the check window's decimals), or each to the last bit of its
    // double (check::exactNumberText): a field as the double of its shown
    // value, a figure of the check as the check computed it. The inputs are
    // written as given either way, and so are the yes/no and the errors.
    enum class Digits { Shown, Exact };
    void setDigits(Digits digits) noexcept { digits_ = digits; }

    // Design `design` < designs(). Thread-safe.
    [[nodiscard]] StudyRow row(std::uint64_t design) const;

    // The CSV header row, line feed included.
    std::string header() const;
    // The CSV rows of designs [first, last), appended to `out`. Thread-safe.
    void appendRows(std::uint64_t first, std::uint64_t last, std::string& out) const;
    // The CSV row of `row`, a row of this study from row(), appended to
    // `out`: what appendRows writes for its design, for a caller that keeps
    // the row as well as its text. Thread-safe.
    void appendRow(const StudyRow& row, std::string& out) const;

  private:
    // The check columns of `row`, each followed by the delimiter.
    void appendCheckColumns(const StudyRow& row, std::string& out) const;
    // One figure of the check as its cell's text.
    void appendFigure(const check::CheckFigure& figure, const check::DesignCheckResult& result, std::string& out) const;
    // The further check columns of `row`, each after a delimiter.
    void appendLaterCheckColumns(const StudyRow& row, std::string& out) const;

    const ArrangementRow& variant_;
    StudyGrid grid_;
    NumberText numbers_;
    std::optional<double> checkDampingRatio_;
    CheckColumns checkColumns_;
    // The check's sea, site and KG for every design; the scatter diagram is
    // shared, read once for the whole study.
    check::CheckChoices checkChoices_;
    // The check's numbers are written without group separators.
    Separators checkSeparators_;
    char delimiter_;
    std::vector<std::string_view> fieldColumns_;
    // The check's columns this study writes: those of studyCheckColumns(),
    // the site's only with a scatter diagram.
    std::vector<const StudyCheckColumn*> checkFigures_;
    std::vector<const StudyCheckColumn*> laterCheckFigures_;
    std::unique_ptr<SpectrumCache> spectra_;
    Digits digits_ = Digits::Shown;
};

} // namespace dravelin
