#include "ui/report/ReportOutput.h"

#include "ui/common/AtomicFile.h"
#include "ui/common/QtText.h"
#include "ui/common/StatusClock.h"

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
    if (auto* writer = dynamic_cast<QPdfWriter*>(&device)) {
        writer->setResolution(ReportPages::reportResolution());
        writer->setTitle(qText(pages.report().documentTitle));
        writer->setCreator(QStringLiteral("Dravelin %1").arg(reportVersion()));
    }
}

bool writeReportPdf(const ReportPages& pages, const QString& path, const QLocale& locale, QString* error)
{
    AtomicFile out(path);
    if (!out.open()) {
        *error = out.error();
        return false;
    }
    bool painted = false;
    {
        QPdfWriter writer(&out.device());
        prepareReportDevice(writer, pages, locale);
        painted = pages.paint(writer);
    }
    if (!painted)
        out.cancel(QStringLiteral("The report could not be drawn as PDF."));
    else if (out.commit())
        return true;
    *error = out.error();
    return false;
}

QString writeDesignReportPdf(const Design& design, const DesignInputs& inputs, const NumberText& numbers,
                             const QLocale& locale, double dampingRatio, const QString& path)
{
    const ReportPages pages(makeDesignReport(design, inputs, numbers,
                                             reportTimeText(QDateTime::currentDateTime(), locale).toStdString(),
                                             reportVersion().toStdString(), dampingRatio),
                            numbers);
    QString error;
    if (!writeReportPdf(pages, path, locale, &error))
        return error;
    return {};
}

} // namespace dravelin
