#pragma once

#include "core/numeric/NumberText.h"
#include "core/report/DesignReport.h"

#include <QString>

class QPagedPaintDevice;

namespace dravelin {

// A DesignReport laid out on pages and painted, on a PDF writer or a
// printer alike: the title block, the inputs, the fields, the three charts,
// the design check and the note on the model, top to bottom. A page break
// never splits a table row, a chart or a paragraph, and a section heading
// never stands alone at the foot of a page. Every page carries a footer
// with its number ("Page 2 of 3") and the design's inputs.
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

  private:
    DesignReport report_;
    NumberText numbers_;
};

} // namespace dravelin
