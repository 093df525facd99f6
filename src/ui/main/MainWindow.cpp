#include "ui/main/MainWindow.h"

#include "core/hull/DesignInputTable.h"
#include "core/hull/ResultCaptions.h"
#include "ui/common/QtText.h"

#include "ui/common/PanelStatusBar.h"
#include "ui/common/StatusClock.h"
#include "ui/common/Twips.h"
#include "ui/common/WindowLook.h"
#include "ui/main/SpectrumList.h"

#include <QAction>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include <array>
#include <optional>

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

MainWindow::MainWindow(NumberText numbers, const TimeSource& time, QWidget* parent)
    : QWidget(parent)
    , numbers_(std::move(numbers))
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Dravelin"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(dialogFont());
    setBackColour(this, kFormBackground);

    const Twips twips = Twips::forScreen();
    setFixedSize(twips.size(kWidth, kHeight));
    // A fixed start position, given for the client area (not the frame).
    setGeometry(twips.rect(kLeft, kTop, kWidth, kHeight));

    // The controls in their stacking order: a later one lies on top.
    spectrumList = new SpectrumList(this);
    spectrumList->setGeometry(twips.rect(8760, 360, 1215, 3255));
    const auto row = [](DesignInput input) -> const DesignInputRow& { return designInputRow(input); };
    waveHeightBox = addBox(row(DesignInput::WaveHeight).boxName, twips, {3840, 2520, 2775, 285});
    payloadBox = addBox(row(DesignInput::Payload).boxName, twips, {3840, 2040, 2775, 285});
    setFieldColour(payloadBox, Qt::white);

    statusBar = new PanelStatusBar(twips, this);
    statusBar->setGeometry(twips.rect(0, kHeight - kStatusHeight, kWidth, kStatusHeight));
    clock = new StatusClock(*statusBar, time, QLocale::system(), this);

    // The arrangements' buttons, in the stacking order. A button is read as
    // its arrangement here, once; a press hands on the arrangement.
    struct ArrangementButton {
        QPushButton* MainWindow::*button;
        const char* name;
        const char* caption;
        QRect twipRect;
        Arrangement arrangement;
    };
    constexpr ArrangementButton kButtons[] = {
        {&MainWindow::cubic60Button, "cmdcub60", "Cubic &60", {4560, 3360, 1695, 375}, Arrangement::CubicNumber60},
        {&MainWindow::cubic50Button, "cmdcub50", "Cubic &50", {2640, 3360, 1575, 375}, Arrangement::CubicNumber50},
        {&MainWindow::cubic40Button, "cmdcub40", "Cubic &40", {480, 3360, 1815, 375}, Arrangement::CubicNumber40},
    };
    for (const ArrangementButton& entry : kButtons) {
        QPushButton* button = addButton(entry.name, QString::fromLatin1(entry.caption), twips, entry.twipRect);
        this->*entry.button = button;
        connect(button, &QPushButton::clicked, this,
                [this, arrangement = entry.arrangement] { pressArrangement(arrangement); });
    }
    cubic40Button->setDefault(true);

    capacityBox = addBox(row(DesignInput::Capacity).boxName, twips, {3840, 1560, 2775, 285});
    setFieldColour(capacityBox, Qt::white);

    waveHeightCaption = addLabel("Label3", qText(row(DesignInput::WaveHeight).label), twips, {120, 2400, 3375, 375},
                                 13.5, {3840, 3000});
    payloadUnit = addLabel("Label1", qText(row(DesignInput::Payload).unitLabel), twips, {2760, 2040, 1095, 255},
                           kDefaultFont, {3840, 2400});
    payloadCaption = addLabel("Label12_1", qText(row(DesignInput::Payload).label), twips, {120, 1920, 2535, 375}, 13.5,
                              {2760, 2400});
    buttonRule = addLine("Line2", twips, 120, 3000, 6600);
    titleRule = addLine("Line1", twips, 120, 1320, 6600);
    heading = addLabel("Label13", QStringLiteral("Dravelin"), twips, {120, 360, 6495, 615}, 24, {kWidth - 120, 1320});
    capacityUnit = addLabel("Label12_0", qText(row(DesignInput::Capacity).unitLabel), twips, {2880, 1560, 1095, 255},
                            kDefaultFont, {3840, 2040});
    capacityCaption =
        addLabel("Label2", qText(row(DesignInput::Capacity).label), twips, {120, 1440, 2535, 375}, 13.5, {2880, 1920});

    // Controls stored later lie on top of earlier ones; the labels overlap
    // the left ends of the boxes, and the boxes must stay clickable.
    for (QWidget* box :
         {static_cast<QWidget*>(capacityBox), static_cast<QWidget*>(payloadBox), static_cast<QWidget*>(waveHeightBox)})
        box->raise();

    // Each box is known by its caption and unit: the caption is its buddy,
    // and a screen reader says the plain caption, its layout blanks gone.
    const auto nameBox = [&row](QLineEdit* box, QLabel* caption, DesignInput input) {
        caption->setBuddy(box);
        box->setAccessibleName(qText(plainLabel(row(input))));
    };
    nameBox(capacityBox, capacityCaption, DesignInput::Capacity);
    nameBox(payloadBox, payloadCaption, DesignInput::Payload);
    nameBox(waveHeightBox, waveHeightCaption, DesignInput::WaveHeight);

    setTabOrder(capacityBox, payloadBox);
    setTabOrder(payloadBox, waveHeightBox);
    setTabOrder(waveHeightBox, cubic40Button);
    setTabOrder(cubic40Button, cubic50Button);
    setTabOrder(cubic50Button, cubic60Button);
    setTabOrder(cubic60Button, spectrumList);

    // Enter in an input box presses the default button; a focused button
    // takes Enter for itself.
    for (QLineEdit* box : {capacityBox, payloadBox, waveHeightBox})
        connect(box, &QLineEdit::returnPressed, cubic40Button, &QPushButton::click);
    // A focused button shows the default frame while it has the focus. Only
    // a dialog hands the frame back to its default button afterwards, so the
    // window does that itself whenever the focus returns to something that is
    // not a button.
    for (QWidget* box : {static_cast<QWidget*>(capacityBox), static_cast<QWidget*>(payloadBox),
                         static_cast<QWidget*>(waveHeightBox), static_cast<QWidget*>(spectrumList)})
        box->installEventFilter(this);

    designStudyAction = new QAction(QStringLiteral("Design study\u2026"), this);
    designStudyAction->setObjectName(QStringLiteral("designStudy"));
    designStudyAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
    designStudyAction->setShortcutContext(Qt::WindowShortcut);
    const QString studyTip = QStringLiteral("%1: a design study around these inputs")
                                 .arg(designStudyAction->shortcut().toString(QKeySequence::NativeText));
    designStudyAction->setStatusTip(studyTip);
    designStudyAction->setToolTip(studyTip);
    addAction(designStudyAction);
    setContextMenuPolicy(Qt::ActionsContextMenu);
    for (QLineEdit* box : {capacityBox, payloadBox, waveHeightBox})
        box->setToolTip(studyTip);

    capacityBox->setFocus();
}

QLabel* MainWindow::addLabel(const char* name, const QString& caption, const Twips& twips, QRect twipRect,
                             qreal pointSize, QPoint roomEnd)
{
    auto* label = new QLabel(caption, this);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(false);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setGeometry(twips.rect(twipRect.x(), twipRect.y(), twipRect.width(), twipRect.height()));
    setBackColour(label, kFormBackground);
    if (pointSize != kDefaultFont)
        label->setFont(msSansSerif(pointSize));
    // The free space up to the next control on the right and below.
    fitCaption(label, QRect(label->pos(), QPoint(twips.x(roomEnd.x()) - 1, twips.y(roomEnd.y()) - 1)));
    return label;
}

QLineEdit* MainWindow::addBox(std::string_view name, const Twips& twips, QRect twipRect)
{
    auto* box = new QLineEdit(this);
    box->setObjectName(qText(name));
    box->setGeometry(twips.rect(twipRect.x(), twipRect.y(), twipRect.width(), twipRect.height()));
    return box;
}

QPushButton* MainWindow::addButton(const char* name, const QString& caption, const Twips& twips, QRect twipRect)
{
    auto* button = new QPushButton(caption, this);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(twips.rect(twipRect.x(), twipRect.y(), twipRect.width(), twipRect.height()));
    button->setAutoDefault(true);
    return button;
}

QFrame* MainWindow::addLine(const char* name, const Twips& twips, int left, int top, int right)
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

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn)
        cubic40Button->setDefault(true);
    return QWidget::eventFilter(watched, event);
}

QLineEdit* MainWindow::inputBox(DesignInput input) const
{
    // In the order of the design-input table.
    const std::array<QLineEdit*, 3> boxes{capacityBox, payloadBox, waveHeightBox};
    return boxes[static_cast<std::size_t>(input)];
}

DesignInputs MainWindow::inputs() const
{
    DesignInputs typed;
    for (const DesignInputRow& row : designInputTable())
        inputText(typed, row.input) = inputBox(row.input)->text().toStdString();
    return typed;
}

void MainWindow::appendSpectrum(const Curve& spectrum)
{
    spectrumList->appendCurve(spectrum);
}

void MainWindow::pressArrangement(Arrangement arrangement)
{
    // Only the first failing input is reported; the later ones keep their text.
    if (const std::optional<DesignInput> failed = firstNonNumericInput(inputs(), numbers_)) {
        reportNotANumber(inputBox(*failed));
        return;
    }
    emit arrangementAccepted(arrangement);
}

void MainWindow::reportNotANumber(QLineEdit* box)
{
    QMessageBox message(QMessageBox::NoIcon, QStringLiteral("Dravelin"), QStringLiteral("Not a Number!"),
                        QMessageBox::Ok, this);
    message.exec();
    box->clear();
    box->setFocus();
}

} // namespace dravelin
