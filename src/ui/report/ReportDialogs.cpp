#include "ui/report/ReportDialogs.h"

#include "ui/common/AtomicFile.h"
#include "ui/common/QtText.h"
#include "ui/report/ReportOutput.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>

#include <QStandardPaths>
#include <QTemporaryDir>
#include <memory>

namespace dravelin {

// Only the part after the last dot counts as the suffix: "hull.v2" has the suffix "v2" and becomes
// "hull.v2.pdf", while "hull.v2.Pdf" stays as it is.
QString ReportDialogs::pdfPathFor(const QString& chosen)
{
    if (QFileInfo(chosen).suffix().compare(QLatin1String("pdf"), Qt::CaseInsensitive) == 0)
        return chosen;
    return chosen + QStringLiteral(".pdf");
}

void ReportDialogs::saveReport(QWidget* parent, const ReportPages& pages)
{
    // The documents location may be unknown, or named by the system without existing on disk; in
    // both cases the dialog starts in the home folder.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::homePath();
    QString name = QStringLiteral("Dravelin report %1").arg(qText(pages.report().arrangement));
    // A slash in the arrangement's title would be read as a folder separator once the name is
    // joined to the folder.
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
    // Filled by writeReportPdf() when it fails, and shown as the second line of the warning.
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
    // prepareReportDevice() sets the resolution and title on a QPdfWriter only, and a QPrinter is
    // not one, so both are set here. The resolution has to stand before painting, because the
    // pages are laid out from the device's size and dots per inch.
    printer.setResolution(ReportPages::reportResolution());
    printer.setDocName(qText(pages.report().documentTitle));
    // The dialog works on this same printer object, so the user's choice of printer or output file
    // is in it when printReportOn() reads it.
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral("Print report"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    printReportOn(parent, pages, printer);
}

QPrintPreviewDialog* ReportDialogs::createPreview(QWidget* parent, const ReportPages& pages)
{
    auto* dialog = new QPrintPreviewDialog(parent);
    dialog->setObjectName(QStringLiteral("printPreview"));
    dialog->setWindowTitle(QStringLiteral("Print preview"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    QPrinter* printer = dialog->printer();
    prepareReportDevice(*printer, pages, QLocale::system());
    printer->setResolution(ReportPages::reportResolution());
    printer->setDocName(qText(pages.report().documentTitle));
    // The preview paints on its own preview printer and, from its print
    // button, on the real one: both paint the same pages.
    const auto shown = std::make_shared<ReportPages>(pages);
    QObject::connect(dialog, &QPrintPreviewDialog::paintRequested, dialog,
                     [shown](QPrinter* on) { shown->paint(*on); });
    // The preview opens as large as the window it comes from, a page as
    // wide as it can read, not a small dialog with a page fitted whole.
    if (parent != nullptr)
        dialog->resize(parent->window()->size().expandedTo(dialog->sizeHint()));
    if (auto* preview = dialog->findChild<QPrintPreviewWidget*>())
        preview->fitToWidth();
    return dialog;
}

void ReportDialogs::previewReport(QWidget* parent, const ReportPages& pages)
{
    // The dialog has WA_DeleteOnClose set, so exec() also disposes of it and the pointer must not
    // be kept for use afterwards.
    createPreview(parent, pages)->exec();
}

QDialog* ReportDialogs::createParticularsForm(QWidget* parent, const ReportParticulars& particulars)
{
    auto* form = new QDialog(parent);
    form->setObjectName(QStringLiteral("reportDetails"));
    form->setWindowTitle(QStringLiteral("Report details"));
    auto* layout = new QFormLayout(form);
    // The object name given here is the key by which particularsOf() finds the box again, so the
    // names in the two functions must agree. The ampersand marks the keyboard shortcut in the
    // visible caption; it is taken out of a copy for the accessible name, "&Project:" becoming
    // "Project:".
    const auto add = [&](const char* name, const QString& caption, const std::string& value) {
        auto* box = new QLineEdit(qText(value), form);
        box->setObjectName(QString::fromLatin1(name));
        box->setAccessibleName(QString(caption).remove(QLatin1Char('&')));
        layout->addRow(caption, box);
    };
    add("reportProject", QStringLiteral("&Project:"), particulars.project);
    add("reportAuthor", QStringLiteral("&Author:"), particulars.author);
    add("reportRevision", QStringLiteral("&Revision:"), particulars.revision);
    auto* note =
        new QLabel(QStringLiteral("Printed in the title block and footer of every report of this session."), form);
    note->setWordWrap(true);
    layout->addRow(note);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, form);
    QObject::connect(buttons, &QDialogButtonBox::accepted, form, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, form, &QDialog::reject);
    layout->addRow(buttons);
    return form;
}

// A box that is not found gives an empty text. The order of the returned values must match the
// order of the members of ReportParticulars.
ReportParticulars ReportDialogs::particularsOf(const QDialog& form)
{
    const auto text = [&](const char* name) {
        const auto* box = form.findChild<QLineEdit*>(QString::fromLatin1(name));
        return box ? box->text().toStdString() : std::string();
    };
    return {text("reportProject"), text("reportAuthor"), text("reportRevision")};
}

bool ReportDialogs::editParticulars(QWidget* parent, ReportParticulars& particulars)
{
    // This form does not delete itself on closing, so the pointer owns it and the boxes can still
    // be read after exec() returns.
    const std::unique_ptr<QDialog> form(createParticularsForm(parent, particulars));
    if (form->exec() != QDialog::Accepted)
        return false;
    particulars = particularsOf(*form);
    return true;
}

// An empty output file name means a real printer, which is painted on directly; otherwise the
// document takes the detour through printAside().
bool ReportDialogs::printReportOn(QWidget* parent, const ReportPages& pages, QPrinter& printer)
{
    const QString file = printer.outputFileName();
    if (file.isEmpty()) {
        if (pages.paint(printer))
            return true;
        // Read after the failure to name the printer in the message; a printer without a name gets
        // the general wording.
        const QString name = printer.printerName();
        QMessageBox::warning(parent, QStringLiteral("Dravelin"),
                             name.isEmpty() ? QStringLiteral("The report could not be printed.")
                                            : QStringLiteral("The report could not be printed on %1.").arg(name));
        return false;
    }

    // Printing to a file: Qt's PDF printer writes straight into the file and
    // says nothing when a write fails, which on a disk that fills leaves a
    // PDF that cannot be read. It prints into a private folder instead; the
    // document is checked to be whole and then saved as any file is.
    QString error;
    // Both steps report through the same error text. An empty document skips the write, so the
    // cause printAside() gave is not overwritten and an existing file is left alone.
    const QByteArray printed = printAside(pages, printer, &error);
    if (!printed.isEmpty() && AtomicFile::write(file, printed, &error))
        return true;
    QMessageBox::warning(
        parent, QStringLiteral("Dravelin"),
        QStringLiteral("The report could not be printed to %1.\n%2").arg(QDir::toNativeSeparators(file), error));
    return false;
}

QByteArray ReportDialogs::printAside(const ReportPages& pages, QPrinter& printer, QString* error)
{
    // The folder and the file in it are removed when this object goes out of scope, on the failing
    // paths too. The bytes must therefore be read before the function ends.
    const QTemporaryDir aside;
    if (!aside.isValid()) {
        *error = aside.errorString();
        return {};
    }
    const QString file = printer.outputFileName();
    const QString asideFile = aside.filePath(QStringLiteral("printed.pdf"));
    printer.setOutputFileName(asideFile);
    const bool painted = pages.paint(printer);
    // The original name goes back before the result is looked at, so the caller finds the printer
    // as it was whether or not painting worked.
    printer.setOutputFileName(file);
    if (!painted) {
        *error = QStringLiteral("The report could not be drawn as PDF.");
        return {};
    }
    // A file that cannot be opened leaves the bytes empty and so fails the same test as a document
    // cut short. The trimming below allows for a line break after the end marker: "%%EOF\n" still
    // counts as whole.
    QFile read(asideFile);
    QByteArray bytes;
    if (read.open(QIODevice::ReadOnly))
        bytes = read.readAll();
    // A whole PDF ends with its end-of-file marker; one cut short by a full
    // temporary folder does not.
    if (!bytes.trimmed().endsWith("%%EOF")) {
        *error = QStringLiteral("The printer could not write the whole document in %1.")
                     .arg(QDir::toNativeSeparators(QDir::tempPath()));
        return {};
    }
    return bytes;
}

} // namespace dravelin
