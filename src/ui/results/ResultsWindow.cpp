#include "ui/results/ResultsWindow.h"

#include "core/hull/DesignInputTable.h"
#include "core/hull/ResultCaptions.h"
#include "ui/common/CopiedTable.h"
#include "ui/common/PanelStatusBar.h"
#include "ui/common/QtText.h"
#include "ui/common/StatusClock.h"
#include "ui/common/Twips.h"
#include "ui/common/WindowLook.h"
#include "ui/results/ResultsClipboard.h"
#include "ui/results/ResultsWindowLayout.h"

#include <QAction>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>

#include <utility>

namespace dravelin {

namespace {

// A caption as a screen reader says it: the runs of blanks that line the
// units up in the window mean nothing there. The copied table makes its
// cells the same way, so a field is named alike in both.
QString spokenCaption(std::string_view caption)
{
    return qText(plainCaption(caption));
}

const QColor kCubicNumberColour{255, 255, 255};
const QColor kBallastColour{128, 255, 255};
const QColor kResultColour{192, 255, 255};

} // namespace

ResultsWindow::ResultsWindow(const ArrangementRow& arrangement, const TimeSource& time, QWidget* parent)
    : QWidget(parent)
    , arrangement_(arrangement)
    , clipboard_(new ResultsClipboard(this))
{
    using namespace resultsGrid;
    const ResultsWindowLayout& layout = resultsWindowLayout(arrangement);
    const Twips twips = Twips::forScreen();

    setObjectName(qText(layout.windowName));
    setWindowTitle(qText(arrangement.resultsWindowTitle));
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(dialogFont());
    setBackColour(this, kFormBackground);
    setFixedSize(twips.size(layout.clientWidth, layout.clientHeight));
    if (layout.placed)
        setGeometry(twips.rect(layout.clientLeft, layout.clientTop, layout.clientWidth, layout.clientHeight));

    const int t0 = layout.rowBase;
    const int firstResultTop = t0 + resultRowTop(0);

    // Row 1: what the arrangement is, and its cubic number. The description
    // is longer than its label is wide and wraps onto a second line there.
    QLabel* description = addLabel(QStringLiteral("Description"), arrangement.description,
                                   twips.rect(layout.descriptionLeft, t0, layout.descriptionWidth, kDescriptionHeight),
                                   QPoint(twips.x(kFieldLeft), twips.y(t0 + kBallastRowTop)));
    const bool cubicNumberEditable = layout.cubicNumberEditable;
    QLineEdit* cubicNumber = addField(arrangement.cubicField, twips.rect(kFieldLeft, t0, kFieldWidth, kFieldHeight),
                                      cubicNumberEditable ? nullptr : &kCubicNumberColour, !cubicNumberEditable,
                                      description, spokenCaption(arrangement.description));
    clipboard_->addRow(arrangement.description, {cubicNumber});

    // Row 2: the ballast capacity range. Both ends go on one line of the
    // table, lower then upper, as they stand in the window.
    const int ballastTop = t0 + kBallastRowTop;
    const QString ballastText = spokenCaption(kBallastCaption);
    QLabel* ballastCaption = addLabel(QStringLiteral("BallastCaption"), kBallastCaption,
                                      twips.rect(0, ballastTop, kBallastCaptionWidth, kLabelHeight),
                                      QPoint(twips.x(kLowerBallastLeft), twips.y(firstResultTop)));
    QLineEdit* bc1 = addField(resultFieldName(ResultField::LowerBallastCapacity, arrangement),
                              twips.rect(kLowerBallastLeft, ballastTop, kLowerBallastWidth, kFieldHeight),
                              &kBallastColour, true, ballastCaption, ballastText + QStringLiteral(", lower"));
    QLabel* ballastAnd = addLabel(QStringLiteral("BallastAnd"), kBallastAndCaption,
                                  twips.rect(kBallastAndLeft, ballastTop, kBallastAndSize, kBallastAndSize),
                                  QPoint(twips.x(kUpperBallastLeft), twips.y(firstResultTop)));
    QLineEdit* bc2 = addField(resultFieldName(ResultField::UpperBallastCapacity, arrangement),
                              twips.rect(kUpperBallastLeft, ballastTop, kUpperBallastWidth, kFieldHeight),
                              &kBallastColour, true, ballastAnd, ballastText + QStringLiteral(", upper"));
    clipboard_->addRow(kBallastCaption, {bc1, bc2});

    // Rows 3 to 14: one caption and one field each. A caption the layout
    // gives no width starts narrow and takes what it needs of the room up to
    // its field (see fitCaption()).
    int index = 0;
    for (const ResultCaption& row : resultCaptions(arrangement)) {
        const int top = t0 + resultRowTop(index++);
        QLabel* label =
            addLabel(qText(resultFieldName(row.field, arrangement)) + QStringLiteral("Caption"), row.caption,
                     twips.rect(0, top, layout.labelWidth(row.field).value_or(0), kLabelHeight),
                     QPoint(twips.x(kFieldLeft), twips.y(top + kResultRowPitch)));
        // The loaded natural frequency accepts typing; nothing reads it back.
        QLineEdit* box = addField(resultFieldName(row.field, arrangement),
                                  twips.rect(kFieldLeft, top, kFieldWidth, kFieldHeight), &kResultColour,
                                  row.field != ResultField::LoadedNaturalFrequency, label, spokenCaption(row.caption));
        clipboard_->addRow(row.caption, {box});
    }

    statusBar = new PanelStatusBar(twips, this);
    statusBar->setGeometry(
        twips.rect(0, layout.clientHeight - layout.statusHeight, layout.clientWidth, layout.statusHeight));
    clock = new StatusClock(*statusBar, time, QLocale::system(), this);
}

QLabel* ResultsWindow::addLabel(const QString& name, std::string_view caption, QRect geometry, QPoint roomEnd)
{
    // Plain text and no wrapping: the runs of blanks in the captions are
    // what lines their units up.
    auto* label = new QLabel(qText(caption), this);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(false);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setGeometry(geometry);
    setBackColour(label, kFormBackground);
    fitCaption(label, QRect(geometry.topLeft(), roomEnd - QPoint(1, 1)));
    return label;
}

QLineEdit* ResultsWindow::addField(std::string_view name, QRect geometry, const QColor* colour, bool readOnly,
                                   QLabel* label, const QString& accessibleName)
{
    auto* box = new QLineEdit(this);
    box->setObjectName(qText(name));
    box->setGeometry(geometry);
    box->setReadOnly(readOnly);
    if (colour)
        setFieldColour(box, *colour);
    // A screen reader says "Beam (m), 40.36" rather than "edit": the name
    // comes from the caption, and the caption names its field as its buddy.
    box->setAccessibleName(accessibleName);
    label->setBuddy(box);
    fields_.emplace_back(name, box);
    return box;
}

QLineEdit* ResultsWindow::field(std::string_view name) const
{
    for (const auto& [fieldName, box] : fields_) {
        if (fieldName == name)
            return box;
    }
    return nullptr;
}

void ResultsWindow::setDesignOrigin(const DesignInputs& inputs, const QDateTime& computedAt)
{
    const QLocale locale = QLocale::system();
    const QString when = locale.toString(computedAt.date(), QLocale::ShortFormat) + QLatin1Char(' ') +
                         locale.toString(computedAt.time(), StatusClock::timeFormatWithSeconds(locale));
    // The texts as typed, without the blanks around them.
    DesignInputs typed;
    for (const DesignInputRow& input : designInputTable())
        inputText(typed, input.input) = qText(inputText(inputs, input.input)).trimmed().toStdString();
    const QString sentence = qText(inputsSentence(typed));
    origin_ = sentence.left(1).toUpper() + sentence.mid(1) + QStringLiteral("; computed %1").arg(when);
    CopiedTable heading;
    for (const DesignInputRow& input : designInputTable())
        heading.addRow(captionWithUnit(input), {inputText(typed, input.input)});
    heading.addRow("Computed", {when.toStdString()});
    clipboard_->setHeading(std::move(heading));
    const QString keeps = QStringLiteral("This window keeps its design while it is open. For the inputs as they are "
                                         "now, close it and press the button again.");
    setToolTip(origin_ + QStringLiteral(".\n") + keeps);
    setAccessibleDescription(origin_ + QStringLiteral(". ") + keeps);
}

QString ResultsWindow::resultsTable() const
{
    return clipboard_->table();
}

void ResultsWindow::copyResults() const
{
    clipboard_->copy();
}

void ResultsWindow::addDesignAction(QAction* action)
{
    action->setParent(this);
    action->setShortcutContext(Qt::WindowShortcut);
    addAction(action);
    designActions_.append(action);
    clipboard_->setDesignActions(designActions_);
}

QMenu* ResultsWindow::createContextMenu(QLineEdit* box)
{
    return clipboard_->createContextMenu(box);
}

void ResultsWindow::showDesign(const Design& design, const std::function<void()>& showCurves)
{
    bool curvesShown = false;
    const auto curves = [&] {
        if (showCurves)
            showCurves();
        curvesShown = true;
    };
    for (const ShownField& shown : design.fields) {
        // The two sweeps run between the natural frequencies and the
        // bending moment.
        if (!curvesShown && (shown.field == ResultField::BendingMoment || shown.field == ResultField::ShearForce))
            curves();
        if (QLineEdit* box = field(shown.name))
            box->setText(QString::fromStdString(shown.text));
    }
    if (!curvesShown)
        curves();
}

void ResultsWindow::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    if (event->isAccepted())
        emit closed();
}

} // namespace dravelin
