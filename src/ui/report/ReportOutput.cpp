/*
 * Turns report pages into a PDF file and settles what depends on the locale: the paper and the
 * wording of the time. prepareReportDevice() must run before the pages are painted, since their
 * layout is taken from the device. writeReportPdf() prepares, paints and then saves, and
 * writeDesignReportPdf() puts the making of the report in front of that for a caller without
 * windows.
 */
#include "ui/report/ReportOutput.h"

#include "ui/common/AtomicFile.h"
#include "ui/common/QtText.h"
#include "ui/common/StatusClock.h"

#include <QBuffer>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPdfWriter>

namespace dravelin {

QString reportVersion()
{
    return QStringLiteral(DRAVELIN_VERSION);
}

QPageLayout reportPageLayout(const QLocale& locale)
{
    // The territory is asked as well because Canada measures in metric units but uses Letter. A
    // British locale, with its own imperial system, gets A4.
    const bool letter = locale.measurementSystem() == QLocale::ImperialUSSystem ||
                        locale.territory() == QLocale::UnitedStates || locale.territory() == QLocale::Canada;
    return QPageLayout(QPageSize(letter ? QPageSize::Letter : QPageSize::A4), QPageLayout::Portrait,
                       QMarginsF(18, 15, 18, 12), QPageLayout::Millimeter);
}

QString reportTimeText(const QDateTime& when, const QLocale& locale)
{
    return locale.toString(when.date(), QLocale::ShortFormat) + QLatin1Char(' ') +
           locale.toString(when.time(), StatusClock::timeFormatWithSeconds(locale));
}

void prepareReportDevice(QPagedPaintDevice& device, const ReportPages& pages, const QLocale& locale)
{
    Q_UNUSED(pages);
    device.setPageLayout(reportPageLayout(locale));
    // A QPrinter passes this test by with only its page set; its callers set resolution and
    // document name themselves.
    if (auto* writer = dynamic_cast<QPdfWriter*>(&device)) {
        writer->setResolution(ReportPages::reportResolution());
        writer->setTitle(qText(pages.report().documentTitle));
        writer->setCreator(QStringLiteral("Dravelin %1").arg(reportVersion()));
    }
}

bool writeReportPdf(const ReportPages& pages, const QString& path, const QLocale& locale, QString* error)
{
    // Drawn whole in memory (a report is some hundred kilobytes), then saved
    // at once: the PDF writer does not tell a failed write, the file writer
    // does.
    QByteArray bytes;
    bool painted = false;
    {
        // The inner scope ends the writer before the buffer it writes to, and both before the
        // bytes are used.
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        prepareReportDevice(writer, pages, locale);
        painted = pages.paint(writer);
    }
    if (!painted) {
        *error = QStringLiteral("The report could not be drawn as PDF.");
        return false;
    }
    return AtomicFile::write(path, bytes, error);
}

QString writeDesignReportPdf(const Design& design, const DesignInputs& inputs, const NumberText& numbers,
                             const QLocale& locale, double dampingRatio, const QString& path,
                             const check::CheckChoices& checkChoices)
{
    // The time is taken as the report is made, so it stamps this call and not an earlier
    // computation.
    const ReportPages pages(makeDesignReport(design, inputs, numbers,
                                             reportTimeText(QDateTime::currentDateTime(), locale).toStdString(),
                                             reportVersion().toStdString(), dampingRatio, checkChoices),
                            numbers);
    QString error;
    if (!writeReportPdf(pages, path, locale, &error))
        return error;
    return {};
}

} // namespace dravelin
