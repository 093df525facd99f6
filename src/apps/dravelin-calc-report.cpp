// dravelin-calc-report: dravelin-calc with --report, the design report drawn
// as the results window draws it. It lives apart from dravelin-calc because
// the report's charts need Qt's widgets, whose libraries would otherwise load
// at every start of dravelin-calc (some 10 ms, for a computation of well
// under one); dravelin-calc starts this program only for --report.

#include "cli/CalcCommand.h"
#include "cli/locale/LocaleSeparators.h"
#include "ui/common/PaintThreads.h"
#include "ui/report/ReportOutput.h"

#include <QApplication>
#include <QByteArray>
#include <QLocale>
#include <QString>

namespace {

// --report: the design report drawn as the results window draws it. Its
// charts are Qt Charts widgets and need an application object, but nothing
// is shown: the offscreen platform is used whatever the caller's
// QT_QPA_PLATFORM says, since another (xcb without a display) would abort
// the run before the report is drawn.
std::string writeReport(const dravelin::cli::ReportOrder& order)
{
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
    static char name[] = "dravelin-calc";
    static char* arguments[] = {name, nullptr};
    static int count = 1;
    QApplication application(count, arguments);
    dravelin::paintWithOnePoolThread();

    // The locale of the numbers is the locale of the page and the date: the
    // default separators are the C locale's.
    const QString localeName = QString::fromUtf8(order.locale.data(), static_cast<qsizetype>(order.locale.size()));
    const QLocale locale = localeName.isEmpty()                    ? QLocale::c()
                           : localeName == QLatin1String("system") ? QLocale::system()
                                                                   : QLocale(localeName);
    const QString path = QString::fromUtf8(order.path.data(), static_cast<qsizetype>(order.path.size()));
    return dravelin::writeDesignReportPdf(order.design, order.inputs, order.numbers, locale, order.dampingRatio, path,
                                          order.checkChoices)
        .toStdString();
}

} // namespace

int main(int argc, char** argv)
{
    return dravelin::cli::runCalcCommand(argc, argv, &dravelin::cli::lookupLocaleSeparators, &writeReport);
}
