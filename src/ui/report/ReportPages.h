#pragma once

#include "core/numeric/NumberText.h"
#include "core/report/DesignReport.h"

#include <QString>

class QFontMetricsF;
class QPagedPaintDevice;

namespace dravelin {

// A DesignReport laid out on pages and painted, on a PDF writer or a
// printer alike: the title block, the inputs, the fields, the three charts,
// the design check and the note on the model, top to bottom. A page break
// never splits a table row, a chart or a paragraph, and a section heading
// never stands alone at the foot of a page; a table that runs onto a new
// page repeats its header row there. Every page carries a footer with its
// number ("Page 2 of 3") and the design's inputs, the latter cut short with
// "…" where it would reach the number.
//
// Everything is drawn as text and lines, the charts included (their scenes
// are painted straight onto the device), so a PDF keeps them as vectors.
//
// The page size and margins are the device's. The device must work at the
// resolution the charts are laid out in, the screen's logical DPI
// (reportResolution()): chart texts are laid out for the screen, and on a
// device of another resolution they would come out scaled twice.
//
// Needs a QApplication, because the charts are Qt Charts views.
class ReportPages {
  public:
    ReportPages(DesignReport report, NumberText numbers);

    // Paints every page onto `device`, from its first page on, and ends the
    // painting. False, with nothing promised about the device, if the device
    // could not be painted on.
    bool paint(QPagedPaintDevice& device) const;

    // The dots per inch a report device should be set to (see above).
    static int reportResolution();

    const DesignReport& report() const { return report_; }

    // The footer's line besides the page number, in `width` at most as
    // `metrics` measure it: whole where it fits, else with the project's
    // particulars cut short by "…" (the whole line, should the design's
    // inputs alone not fit).
    QString footerLine(const QFontMetricsF& metrics, qreal width) const;

  private:
    DesignReport report_;
    NumberText numbers_;
};

} // namespace dravelin
