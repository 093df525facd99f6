#pragma once

#include "core/hull/LoadSequence.h"
#include "core/numeric/NumberText.h"
#include "ui/report/ReportPages.h"

#include <QDateTime>
#include <QLocale>
#include <QPageLayout>
#include <QString>

class QPagedPaintDevice;

namespace dravelin {

// The program's version, "0.1.0", from the project() call.
QString reportVersion();

// The page of a report in `locale`: A4 portrait, or US Letter portrait where
// the locale measures in US units or lies in the United States or Canada
// (where Letter is the paper in the trays), with margins of 18 mm at the
// sides, 15 mm at the top and 12 mm at the foot.
QPageLayout reportPageLayout(const QLocale& locale);

// When a design was computed, as its results window names it: the locale's
// short date and its time with seconds, "22/12/2026 08:15:03".
QString reportTimeText(const QDateTime& when, const QLocale& locale);

// Sets a PDF writer or printer up for `pages`: the report's resolution
// (ReportPages::reportResolution()), the page of `locale`, and the document's
// title.
void prepareReportDevice(QPagedPaintDevice& device, const ReportPages& pages, const QLocale& locale);

// Writes `pages` as a PDF document to `path`. The file is written aside and
// renamed over `path` only once the whole document is written, so a failed
// save leaves nothing new behind and an earlier file of that name as it
// was. On failure returns false and says why in `error`, in the system's own
// words where the system gave the cause ("No such file or directory").
bool writeReportPdf(const ReportPages& pages, const QString& path, const QLocale& locale, QString* error);

// The report of one complete design written to `path`, stamped with the
// current time: what `dravelin-calc --report` does once it has computed the
// design. Empty on success, else why it was not written. Needs a
// QApplication.
// `checkChoices` are the check's sea, site and KG.
QString writeDesignReportPdf(const Design& design, const DesignInputs& inputs, const NumberText& numbers,
                             const QLocale& locale, double dampingRatio, const QString& path,
                             const check::CheckChoices& checkChoices = {});

} // namespace dravelin
