/*
 * Drives the real windows from a test. A session builds a controller, keeps the main window it
 * shows, fills that window's fields and clicks its buttons by object name. Meanwhile a timer
 * records and dismisses modal windows, which would otherwise hold up the test. The free functions
 * read the outcome back as plain texts and numbers.
 */
#include "app/GuiTestSupport.h"

#include "charts/ChartWindow.h"
#include "charts/PointChart.h"

#include <QLineSeries>

#include "app/Form1.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace dravelin::test {

ModalWatchdog::ModalWatchdog()
{
    connect(&timer_, &QTimer::timeout, this, &ModalWatchdog::poll);
    timer_.start(20);
}

// A modal window's exec() runs its own event loop, so the timer still fires while the test's click
// waits inside it.
void ModalWatchdog::poll()
{
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal)
        return;
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        // Recorded before the click below, since dismissing the box may end its life.
        seen_.push_back({box->windowTitle(), box->text(), box->icon(), static_cast<int>(box->buttons().size())});
        if (!box->buttons().isEmpty())
            box->buttons().front()->click();
        else
            box->done(0);
        return;
    }
    seen_.push_back(
        {modal->windowTitle(), QStringLiteral("(a modal window that is not a message box)"), QMessageBox::NoIcon, 0});
    if (auto* dialog = qobject_cast<QDialog*>(modal))
        dialog->reject();
    else
        modal->close();
}

QList<SeenBox> ModalWatchdog::take()
{
    QList<SeenBox> seen;
    // The swap leaves seen_ empty, so the next take() gives only the windows seen since this one.
    seen.swap(seen_);
    return seen;
}

GuiSession::GuiSession(NumberText numberText)
    : numbers(std::move(numberText))
{
    controller = std::make_unique<PressController>(numbers, time);
    form1 = &controller->showMainWindow();
    QApplication::setActiveWindow(form1);
}

GuiSession::~GuiSession()
{
    controller.reset();
    // deleteLater() waits for an event loop, which a test body does not return to, so the pending
    // deletions are carried out here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void GuiSession::type(const QString& capacity, const QString& payload, const QString& waveHeight)
{
    form1->txtOSC->setText(capacity);
    form1->txtPay->setText(payload);
    form1->txtHs->setText(waveHeight);
}

void GuiSession::click(const char* button)
{
    auto* target = form1->findChild<QPushButton*>(QLatin1String(button));
    QVERIFY2(target, button);
    QTest::mouseClick(target, Qt::LeftButton);
}

void GuiSession::closeAndDelete(QWidget* window)
{
    if (!window)
        return;
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QString fieldText(QWidget* window, const char* name)
{
    auto* box = window ? window->findChild<QLineEdit*>(QLatin1String(name)) : nullptr;
    // A missing field gives a text that names it, so a comparison fails readably instead of
    // crashing.
    return box ? box->text() : QStringLiteral("<no field %1>").arg(QLatin1String(name));
}

QList<double> chartValues(ChartWindow* window)
{
    QList<double> values;
    if (!window)
        return values;
    for (const QPointF& point : window->MSChart1->series()->points())
        values.push_back(point.y());
    return values;
}

QList<double> curveValues(const Curve& curve)
{
    QList<double> values;
    for (const CY& value : curve.values)
        values.push_back(value.toDouble());
    return values;
}

} // namespace dravelin::test
