#pragma once

#include "ui/report/ReportPages.h"

#include <QByteArray>
#include <QLocale>
#include <QString>

class QDialog;
class QPrintPreviewDialog;
class QPrinter;
class QWidget;

namespace dravelin {

// How a window hands its design report to the user: saved as PDF through
// the system's file dialog, or printed through the platform's print dialog.
// Both start on the page of the system's locale (reportPageLayout()).
class ReportDialogs {
  public:
    // Asks for a file name in the dialog "Save report" (PDF, offered in the
    // documents folder and named after the arrangement) and saves the report
    // there; a cancelled dialog does nothing.
    static void saveReport(QWidget* parent, const ReportPages& pages);
    // Saves the report for a name chosen as in saveReport(), ".pdf" added to a
    // name without it; false, after a "Dravelin" warning box over `parent`
    // that names the file and the cause, if it could not be written.
    static bool saveReportAs(QWidget* parent, const ReportPages& pages, const QString& chosen);
    // Where a report goes for a name chosen in the save dialog: "/d/a" ->
    // "/d/a.pdf", "/d/a.PDF" as it is.
    static QString pdfPathFor(const QString& chosen);

    // Shows the print dialog and prints the report on the printer chosen; a
    // cancelled dialog does nothing.
    static void printReport(QWidget* parent, const ReportPages& pages);
    // Shows the report's pages in the dialog "Print preview" (Qt's preview:
    // zoom, page by page or side by side, and its print button, which
    // prints what is shown on the printer chosen there).
    static void previewReport(QWidget* parent, const ReportPages& pages);
    // That dialog, not yet shown, for a caller that shows it itself; it
    // keeps its own copy of the pages and deletes itself when closed.
    static QPrintPreviewDialog* createPreview(QWidget* parent, const ReportPages& pages);
    // Prints on `printer` as set up (a PDF printer in a test); false, after
    // a warning box over `parent`, if the printer could not be painted on.
    // Printed to a file, the file is saved as saveReportAs() saves: whole or
    // not at all, and a failure told with its cause.
    static bool printReportOn(QWidget* parent, const ReportPages& pages, QPrinter& printer);

    // The small form "Report details": the project, author and revision the
    // reports of this session print in their title block and footer. It
    // starts with `particulars` and writes them back when accepted; false,
    // with `particulars` as they were, when cancelled.
    static bool editParticulars(QWidget* parent, ReportParticulars& particulars);
    // That form, not yet shown, for a test or a caller that shows it itself.
    static QDialog* createParticularsForm(QWidget* parent, const ReportParticulars& particulars);
    // What the form holds now.
    static ReportParticulars particularsOf(const QDialog& form);

  private:
    // The document `printer` prints into a temporary file, read back; empty,
    // with `error` set, unless it was printed whole.
    static QByteArray printAside(const ReportPages& pages, QPrinter& printer, QString* error);
};

} // namespace dravelin
