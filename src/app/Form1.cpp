/*
 * Lays out the main window from coordinates in twips and guards the way from a button to a
 * calculation. The constructor creates the controls, then raises the boxes, chains the tab order
 * and connects the signals. A click, or Enter in a box, leads to pressVariant, which tests the
 * boxes in turn and emits variantAccepted only when none fails. The receiver then fetches the
 * texts through inputs.
 */
#include "app/Form1.h"

#include "app/PanelStatusBar.h"
#include "app/SpectrumList.h"
#include "app/StatusClock.h"
#include "app/Twips.h"
#include "app/WindowLook.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

namespace dravelin {

namespace {

// The client area and its place on the screen, in twips.
constexpr int kLeft = 1800;
constexpr int kTop = 2670;
constexpr int kWidth = 6870;
constexpr int kHeight = 4230;

constexpr int kStatusHeight = 270;

// 0 stands for the dialog font.
constexpr qreal kDefaultFont = 0;

} // namespace

Form1::Form1(NumberText numbers, const TimeSource& time, QWidget* parent)
    : QWidget(parent)
    , numbers_(std::move(numbers))
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Dravelin"));
    // Closing the window deletes it, so it must be created with new, and a holder needs a pointer
    // that notices the deletion, such as QPointer.
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(dialogFont());
    setBackColour(this, kFormBackground);

    const Twips twips = Twips::forScreen();
    setFixedSize(twips.size(kWidth, kHeight));
    // A fixed start position, given for the client area (not the frame).
    setGeometry(twips.rect(kLeft, kTop, kWidth, kHeight));

    // The stored order of the controls, which is also their stacking order.
    txtwave = new SpectrumList(this);
    // The list starts at 8760, beyond the client width of 6870, so it lies outside the visible
    // area although it is a live child widget.
    txtwave->setGeometry(twips.rect(8760, 360, 1215, 3255));
    txtHs = addBox("txtHs", twips, {3840, 2520, 2775, 285});
    txtPay = addBox("txtPay", twips, {3840, 2040, 2775, 285});
    setFieldColour(txtPay, Qt::white);

    // The clock takes the bar by reference, so the bar has to be created first.
    status1 = new PanelStatusBar(twips, this);
    status1->setGeometry(twips.rect(0, kHeight - kStatusHeight, kWidth, kStatusHeight));
    clock = new StatusClock(*status1, time, QLocale::system(), this);

    cmdcub60 = addButton("cmdcub60", QStringLiteral("Cubic &60"), twips, {4560, 3360, 1695, 375});
    cmdcub50 = addButton("cmdcub50", QStringLiteral("Cubic &50"), twips, {2640, 3360, 1575, 375});
    cmdcub40 = addButton("cmdcub40", QStringLiteral("Cubic &40"), twips, {480, 3360, 1815, 375});
    cmdcub40->setDefault(true);

    txtOSC = addBox("txtOSC", twips, {3840, 1560, 2775, 285});
    setFieldColour(txtOSC, Qt::white);

    Label3 = addLabel("Label3", QStringLiteral("Wave amplitude (Hs)"), twips, {120, 2400, 3375, 375}, 13.5);
    Label1 = addLabel("Label1", QStringLiteral("     (tonnes)"), twips, {2760, 2040, 1095, 255}, kDefaultFont);
    Label12[1] = addLabel("Label12_1", QStringLiteral("Payload"), twips, {120, 1920, 2535, 375}, 13.5);
    Line2 = addLine("Line2", twips, 120, 3000, 6600);
    Line1 = addLine("Line1", twips, 120, 1320, 6600);
    Label13 = addLabel("Label13", QStringLiteral("Dravelin"), twips, {120, 360, 6495, 615}, 24);
    // Runs from 2880 to 3975 and so covers the first 135 twips of txtOSC, which starts at 3840;
    // Label1 likewise reaches 15 twips into txtPay.
    Label12[0] = addLabel("Label12_0", QStringLiteral("(1000 bbls)"), twips, {2880, 1560, 1095, 255}, kDefaultFont);
    Label2 = addLabel("Label2", QStringLiteral("Oil Storage Capasity "), twips, {120, 1440, 2535, 375}, 13.5);

    // Controls stored later lie on top of earlier ones; the labels overlap
    // the left ends of the boxes, and the boxes must stay clickable.
    for (QWidget* box : {static_cast<QWidget*>(txtOSC), static_cast<QWidget*>(txtPay), static_cast<QWidget*>(txtHs)})
        box->raise();

    // Each call puts its second widget right after its first, so the pairs must be chained in this
    // sequence. Without them Tab would follow the order of creation.
    setTabOrder(txtOSC, txtPay);
    setTabOrder(txtPay, txtHs);
    setTabOrder(txtHs, cmdcub40);
    setTabOrder(cmdcub40, cmdcub50);
    setTabOrder(cmdcub50, cmdcub60);
    setTabOrder(cmdcub60, txtwave);

    // Enter in an input box presses the default button; a focused button
    // takes Enter for itself.
    for (QLineEdit* box : {txtOSC, txtPay, txtHs})
        connect(box, &QLineEdit::returnPressed, cmdcub40, &QPushButton::click);
    connect(cmdcub40, &QPushButton::clicked, this, &Form1::cmdcub40_Click);
    connect(cmdcub50, &QPushButton::clicked, this, &Form1::cmdcub50_Click);
    connect(cmdcub60, &QPushButton::clicked, this, &Form1::cmdcub60_Click);

    txtOSC->setFocus();
}

// twipRect holds twips, not pixels; the conversion happens here. The form is the parent and
// deletes the label with itself.
QLabel* Form1::addLabel(const char* name, const QString& caption, const Twips& twips, QRect twipRect, qreal pointSize)
{
    auto* label = new QLabel(caption, this);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(false);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setGeometry(twips.rect(twipRect.x(), twipRect.y(), twipRect.width(), twipRect.height()));
    setBackColour(label, kFormBackground);
    // Exact comparison is enough because callers pass the constant itself; such a label keeps the
    // font inherited from the form.
    if (pointSize != kDefaultFont)
        label->setFont(msSansSerif(pointSize));
    return label;
}

QLineEdit* Form1::addBox(const char* name, const Twips& twips, QRect twipRect)
{
    auto* box = new QLineEdit(this);
    box->setObjectName(QLatin1String(name));
    box->setGeometry(twips.rect(twipRect.x(), twipRect.y(), twipRect.width(), twipRect.height()));
    return box;
}

QPushButton* Form1::addButton(const char* name, const QString& caption, const Twips& twips, QRect twipRect)
{
    auto* button = new QPushButton(caption, this);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(twips.rect(twipRect.x(), twipRect.y(), twipRect.width(), twipRect.height()));
    // Lets a button that has the focus react to Enter, not just to Space.
    button->setAutoDefault(true);
    return button;
}

// Takes the right end, not a width: both ends are converted and then subtracted, so the line stops
// exactly at x(right) whatever the rounding. The thickness is one pixel at any scale.
QFrame* Form1::addLine(const char* name, const Twips& twips, int left, int top, int right)
{
    auto* line = new QFrame(this);
    line->setObjectName(QLatin1String(name));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    line->setLineWidth(1);
    QPalette palette = line->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    line->setPalette(palette);
    line->setGeometry(twips.x(left), twips.y(top), twips.x(right) - twips.x(left), 1);
    return line;
}

// The values go to the members of DesignInputs by position, so this order must follow the struct.
// The texts are read at the moment of the call and passed on unconverted.
DesignInputs Form1::inputs() const
{
    return {txtOSC->text().toStdString(), txtPay->text().toStdString(), txtHs->text().toStdString()};
}

void Form1::appendSpectrum(const Curve& spectrum)
{
    txtwave->appendCurve(spectrum);
}

void Form1::cmdcub40_Click()
{
    pressVariant(40);
}

void Form1::cmdcub50_Click()
{
    pressVariant(50);
}

void Form1::cmdcub60_Click()
{
    pressVariant(60);
}

void Form1::pressVariant(int percent)
{
    // Only the first failing input is reported; the later ones keep their text.
    for (QLineEdit* box : {txtOSC, txtPay, txtHs}) {
        if (!isNumberOrReport(box))
            return;
    }
    // A directly connected receiver runs inside this call, so the boxes still hold the tested
    // texts when it reads them.
    emit variantAccepted(percent);
}

bool Form1::isNumberOrReport(QLineEdit* box)
{
    if (numbers_.isNumber(box->text().toStdString()))
        return true;
    QMessageBox message(QMessageBox::NoIcon, QStringLiteral("Dravelin"), QStringLiteral("Not a Number!"),
                        QMessageBox::Ok, this);
    // Blocks until the message is dismissed, so the rejected text stays in the box meanwhile; it
    // is cleared and focused only afterwards.
    message.exec();
    box->clear();
    box->setFocus();
    return false;
}

} // namespace dravelin
