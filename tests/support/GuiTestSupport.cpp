/*
 * Keeps window tests running unattended and reads back what a window shows. ModalWatchdog polls
 * for modal windows, records and closes them, and keeps the record until take() empties it.
 * GuiSession builds the controller and the main window on a settable clock; a test fills the boxes
 * with type(), presses with click(), then reads results through fieldText() or chartValues(). The
 * two problem finders compare text geometry with the window and return one line per finding, so
 * they need a window that is already laid out.
 */
#include "support/GuiTestSupport.h"

#include "ui/charts/ChartWindow.h"
#include "ui/charts/PointChart.h"

#include <QChart>
#include <QChartView>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QLineSeries>

#include "ui/main/MainWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>

namespace dravelin::test {

ModalWatchdog::ModalWatchdog()
{
    // exec() on a modal window runs an event loop of its own, and the timer keeps firing inside
    // it; that is how poll() gets its turn while the test is blocked.
    connect(&timer_, &QTimer::timeout, this, &ModalWatchdog::poll);
    timer_.start(20);
}

void ModalWatchdog::poll()
{
    // One window is handled per tick. If closing it brings up another, the next tick 20 ms later
    // finds that one.
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal)
        return;
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        seen_.push_back({box->windowTitle(), box->text(), box->icon(), static_cast<int>(box->buttons().size())});
        if (!box->buttons().isEmpty())
            box->buttons().front()->click();
        else
            box->done(0);
        return;
    }
    seen_.push_back(
        {modal->windowTitle(), QStringLiteral("(a modal window that is not a message box)"), QMessageBox::NoIcon, 0});
    // reject() ends the dialog's exec() with Rejected, so the code that opened it sees a cancel.
    if (auto* dialog = qobject_cast<QDialog*>(modal))
        dialog->reject();
    else
        modal->close();
}

QList<SeenBox> ModalWatchdog::take()
{
    QList<SeenBox> seen;
    // Swapping leaves the record empty, so clean() then speaks only of boxes that open later.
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
    // The controller goes first, while the clock and the number text it was built with still
    // exist. No event loop runs here, so deletions that were only posted are carried out by hand.
    controller.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void GuiSession::type(const QString& capacity, const QString& payload, const QString& waveHeight)
{
    form1->capacityBox->setText(capacity);
    form1->payloadBox->setText(payload);
    form1->waveHeightBox->setText(waveHeight);
}

void GuiSession::click(const char* button)
{
    auto* target = form1->findChild<QPushButton*>(QLatin1String(button));
    // On a missing button this returns from click() alone: the test is marked failed, but its
    // function runs on.
    QVERIFY2(target, button);
    QTest::mouseClick(target, Qt::LeftButton);
}

void GuiSession::closeAndDelete(QWidget* window)
{
    if (!window)
        return;
    // A window that deletes itself on close is gone after the next line, so the caller's pointer
    // must not be used again.
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QString fieldText(QWidget* window, const char* name)
{
    auto* box = window ? window->findChild<QLineEdit*>(QLatin1String(name)) : nullptr;
    // The marker names the missing field, so a comparison fails with a reason where an empty text
    // could pass for an empty field.
    return box ? box->text() : QStringLiteral("<no field %1>").arg(QLatin1String(name));
}

QList<double> chartValues(ChartWindow* window)
{
    QList<double> values;
    if (!window)
        return values;
    for (const QPointF& point : window->chart->series()->points())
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

QStringList captionProblems(const QWidget* window)
{
    QStringList problems;
    const QRect inside = window->rect();
    const auto controls = window->findChildren<QWidget*>();
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        // The status bar's panels are written by the clock, not captions.
        if (label->text().isEmpty() || qobject_cast<QStatusBar*>(label->parentWidget()))
            continue;
        const QString name = label->objectName() + QStringLiteral(" \"") + label->text() + QLatin1Char('"');
        // Whole when its text, on one line or wrapped as the label wraps,
        // lies within the label.
        const QRect need = label->fontMetrics().boundingRect(
            QRect(0, 0, label->width(), 1 << 20),
            Qt::AlignLeft | Qt::AlignTop | (label->wordWrap() ? Qt::TextWordWrap : 0), label->text());
        // The text was measured in the label's width but with 1 << 20 px of height, so wrapped
        // lines show their full need: three lines of 15 px take 45 and do not fit a 30 px label.
        if (need.width() > label->width() || need.height() > label->height())
            problems << name + QStringLiteral(" is cut off at %1 x %2 px").arg(label->width()).arg(label->height());
        const QRect placed = label->geometry();
        if (!inside.contains(placed))
            problems << name + QStringLiteral(" sticks out of the window");
        // Where the text itself is drawn: the label may be wider than that.
        const QRect drawn = label->fontMetrics().boundingRect(
            QRect(placed.topLeft(), placed.size()),
            Qt::AlignLeft | Qt::AlignTop | (label->wordWrap() ? Qt::TextWordWrap : 0), label->text());
        for (const QWidget* control : controls) {
            if (!qobject_cast<const QLineEdit*>(control) && !qobject_cast<const QAbstractButton*>(control))
                continue;
            if (control->isVisibleTo(window) && control->geometry().intersects(drawn))
                problems << name + QStringLiteral(" runs into ") + control->objectName();
        }
    }
    return problems;
}

QStringList chartTextProblems(const QChartView* view, const QWidget* window)
{
    QStringList problems;
    // The part of the chart that is seen: the view, clipped to the window.
    const QRect seen = QRect(view->mapTo(window, QPoint(0, 0)), view->size()).intersected(window->rect());
    // Back from window to view coordinates, then on to the scene, where the text items are
    // measured. A view 800 px wide in a 790 px window leaves 790 px to check.
    const QRectF seenInScene =
        view->mapToScene(QRect(view->mapFrom(window, seen.topLeft()), seen.size())).boundingRect();
    const QRectF plot = view->chart()->mapRectToScene(view->chart()->plotArea());
    const QList<QGraphicsItem*> items = view->scene()->items();
    for (const QGraphicsItem* item : items) {
        if (!item->isVisible())
            continue;
        QString text;
        // Graphics items have no common text method, so the two text classes are tried in turn;
        // any other item leaves the text empty and is skipped.
        if (const auto* simple = dynamic_cast<const QGraphicsSimpleTextItem*>(item))
            text = simple->text();
        else if (const auto* rich = dynamic_cast<const QGraphicsTextItem*>(item))
            text = rich->toPlainText();
        if (text.trimmed().isEmpty())
            continue;
        const QRectF where = item->sceneBoundingRect();
        if (!seenInScene.contains(where))
            problems << QStringLiteral("\"%1\" is cut off: at (%2, %3) %4 x %5, the window shows (%6, %7) %8 x %9")
                            .arg(text)
                            .arg(where.x())
                            .arg(where.y())
                            .arg(where.width())
                            .arg(where.height())
                            .arg(seenInScene.x())
                            .arg(seenInScene.y())
                            .arg(seenInScene.width())
                            .arg(seenInScene.height());
        // A note the chart places itself (a plain text item of its own) is
        // meant to sit in the plot, clear of the axes' labels.
        if (dynamic_cast<const QGraphicsSimpleTextItem*>(item) && item->parentItem() == view->chart() &&
            !plot.contains(where))
            problems << QStringLiteral("\"%1\" runs out of the plot").arg(text);
    }
    return problems;
}

} // namespace dravelin::test
