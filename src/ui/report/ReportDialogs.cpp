#include "ui/report/ReportDialogs.h"

#include "ui/common/QtText.h"
#include "ui/report/ReportOutput.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QStandardPaths>

namespace dravelin {

QString ReportDialogs::pdfPathFor(const QString& chosen)
{
    if (QFileInfo(chosen).suffix().compare(QLatin1String("pdf"), Qt::CaseInsensitive) == 0)
        return chosen;
    return chosen + QStringLiteral(".pdf");
}

void ReportDialogs::saveReport(QWidget* parent, const ReportPages& pages)
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::homePath();
    QString name = QStringLiteral("Dravelin report %1").arg(qText(pages.report().arrangement));
    name.replace(QLatin1Char('/'), QLatin1Char('-'));
    const QString chosen = QFileDialog::getSaveFileName(parent, QStringLiteral("Save report"),
                                                        QDir(folder).filePath(name + QStringLiteral(".pdf")),
                                                        QStringLiteral("PDF document (*.pdf)"));
    if (chosen.isEmpty())
        return;
    saveReportAs(parent, pages, chosen);
}

bool ReportDialogs::saveReportAs(QWidget* parent, const ReportPages& pages, const QString& chosen)
{
    const QString path = pdfPathFor(chosen);
    QString error;
    if (writeReportPdf(pages, path, QLocale::system(), &error))
        return true;
    QMessageBox::warning(
        parent, QStringLiteral("Dravelin"),
        QStringLiteral("The report could not be saved as %1.\n%2").arg(QDir::toNativeSeparators(path), error));
    return false;
}

void ReportDialogs::printReport(QWidget* parent, const ReportPages& pages)
{
    QPrinter printer(QPrinter::ScreenResolution);
    prepareReportDevice(printer, pages, QLocale::system());
    printer.setResolution(ReportPages::reportResolution());
    printer.setDocName(qText(pages.report().documentTitle));
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral("Print report"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    printReportOn(parent, pages, printer);
}

bool ReportDialogs::printReportOn(QWidget* parent, const ReportPages& pages, QPrinter& printer)
{
    if (pages.paint(printer))
        return true;
    QMessageBox::warning(parent, QStringLiteral("Dravelin"),
                         QStringLiteral("The report could not be printed on %1.").arg(printer.printerName()));
    return false;
}

} // namespace dravelin
