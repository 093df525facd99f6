#include "hull/ResultsWindow.h"

#include "app/PanelStatusBar.h"
#include "app/StatusClock.h"
#include "app/Twips.h"
#include "app/WindowLook.h"
#include "charts/ChartWindow.h"
#include "charts/ChartWindows.h"
#include "hull/ResultCaptions.h"
#include "hull/ResultsWindowLayout.h"

#include <QAction>
#include <QClipboard>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>

#include <algorithm>

namespace dravelin {

namespace {

QString qText(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A caption as a spreadsheet cell or a screen reader wants it: the runs of
// blanks that line the units up in the window mean nothing there.
QString plainCaption(std::string_view caption)
{
    return qText(caption).simplified();
}

const QColor kCubicNumberColour{255, 255, 255};
const QColor kBallastColour{128, 255, 255};
const QColor kResultColour{192, 255, 255};

constexpr int kFieldLeft = 3960;
constexpr int kFieldWidth = 2295;
constexpr int kFieldHeight = 285;

// Row tops relative to the row base: row 1, row 2, then rows 3 to 14.
constexpr int kBallastRow = 600;
int resultRowTop(int index) // index 0 is row 3
{
    return 1200 + 480 * index;
}

} // namespace

ResultsWindow::ResultsWindow(const DesignVariant& variant, const TimeSource& time, QWidget* parent)
    : QWidget(parent)
    , variant_(variant)
{
    const ResultsWindowLayout& layout = resultsWindowLayout(variant);
    const Twips twips = Twips::forScreen();

    setObjectName(qText(variant.windowName));
    setWindowTitle(qText(variant.title));
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(dialogFont());
    setBackColour(this, kFormBackground);
    setFixedSize(twips.size(layout.clientWidth, layout.clientHeight));
    if (layout.placed)
        setGeometry(twips.rect(layout.clientLeft, layout.clientTop, layout.clientWidth, layout.clientHeight));

    const int t0 = layout.rowBase;

    // Row 1: what the arrangement is, and its cubic number. The description
    // is longer than its label is wide and wraps onto a second line there.
    QLabel* description =
        addLabel(QStringLiteral("Description"), variant.description,
                 twips.rect(layout.descriptionLeft, t0, layout.descriptionWidth, 375), twips.x(kFieldLeft));
    description->setWordWrap(true);
    // Where it wraps, the second line may need more than the stored height;
    // it has the room down to the ballast row.
    description->resize(description->width(), std::clamp(description->heightForWidth(description->width()),
                                                         description->height(), twips.y(kBallastRow)));
    const bool cubicNumberEditable = variant.percent == 60;
    const QString descriptionText = plainCaption(variant.description);
    QLineEdit* cubicNumber = addField(variant.cubicField, twips.rect(kFieldLeft, t0, kFieldWidth, kFieldHeight),
                                      cubicNumberEditable ? nullptr : &kCubicNumberColour, !cubicNumberEditable,
                                      description, descriptionText);
    table_.push_back({descriptionText, {cubicNumber}});

    // Row 2: the ballast capacity range. Both ends go on one line of the
    // table, lower then upper, as they stand in the window.
    const int ballastTop = t0 + kBallastRow;
    const QString ballastText = plainCaption(kBallastCaption);
    QLabel* ballastCaption = addLabel(QStringLiteral("BallastCaption"), kBallastCaption,
                                      twips.rect(0, ballastTop, 2295, 255), twips.x(2400));
    QLineEdit* bc1 = addField("BC1", twips.rect(2400, ballastTop, 1575, kFieldHeight), &kBallastColour, true,
                              ballastCaption, ballastText + QStringLiteral(", lower"));
    QLabel* ballastAnd = addLabel(QStringLiteral("BallastAnd"), kBallastAndCaption,
                                  twips.rect(4200, ballastTop, 375, 375), twips.x(4800));
    QLineEdit* bc2 = addField("BC2", twips.rect(4800, ballastTop, 1455, kFieldHeight), &kBallastColour, true,
                              ballastAnd, ballastText + QStringLiteral(", upper"));
    table_.push_back({ballastText, {bc1, bc2}});

    // Rows 3 to 14: one caption and one field each.
    int index = 0;
    for (const ResultCaption& row : resultCaptions(variant)) {
        const int top = t0 + resultRowTop(index++);
        QLabel* label = addLabel(qText(row.field) + QStringLiteral("Caption"), row.caption,
                                 twips.rect(0, top, row.labelWidthTwips, 255), twips.x(kFieldLeft));
        // The loaded natural frequency accepts typing; nothing reads it back.
        const QString caption = plainCaption(row.caption);
        QLineEdit* box = addField(row.field, twips.rect(kFieldLeft, top, kFieldWidth, kFieldHeight), &kResultColour,
                                  row.field != "txtwnl", label, caption);
        table_.push_back({caption, {box}});
    }

    status1 = new PanelStatusBar(twips, this);
    status1->setGeometry(
        twips.rect(0, layout.clientHeight - layout.statusHeight, layout.clientWidth, layout.statusHeight));
    clock = new StatusClock(*status1, time, QLocale::system(), this);
}

ResultsWindow* ResultsWindow::Cub40(const TimeSource& time)
{
    return new ResultsWindow(*findDesignVariant(40), time);
}

ResultsWindow* ResultsWindow::Cub50(const TimeSource& time)
{
    return new ResultsWindow(*findDesignVariant(50), time);
}

ResultsWindow* ResultsWindow::cubic60(const TimeSource& time)
{
    return new ResultsWindow(*findDesignVariant(60), time);
}

QLabel* ResultsWindow::addLabel(const QString& name, std::string_view caption, QRect geometry, int rightLimit)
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
    // The widths were chosen for MS Sans Serif. Where the font at hand sets a
    // caption wider, the label grows into the free space up to the control
    // on its right instead of cutting off the caption's unit.
    const int needed = label->fontMetrics().horizontalAdvance(label->text()) + 1;
    if (needed > geometry.width())
        label->resize(std::min(needed, rightLimit - geometry.left()), geometry.height());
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
    box->setAccessibleDescription(
        QStringLiteral("Ctrl+C copies the selected text, or all results of the window when nothing is selected"));
    label->setBuddy(box);
    box->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(box, &QWidget::customContextMenuRequested, this, [this, box](const QPoint& pos) {
        QMenu* menu = createContextMenu(box);
        menu->exec(box->mapToGlobal(pos));
        delete menu;
    });
    box->installEventFilter(this);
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

QString ResultsWindow::resultsTable() const
{
    QString table;
    for (const TableRow& row : table_) {
        table += row.caption;
        for (const QLineEdit* box : row.boxes)
            table += QLatin1Char('\t') + box->text();
        table += QLatin1Char('\n');
    }
    return table;
}

void ResultsWindow::copyResults() const
{
    QGuiApplication::clipboard()->setText(resultsTable());
}

QMenu* ResultsWindow::createContextMenu(QLineEdit* box)
{
    QMenu* menu = box ? box->createStandardContextMenu() : new QMenu;
    auto* copyAll = new QAction(QStringLiteral("Copy results"), menu);
    copyAll->setObjectName(QStringLiteral("copyResults"));
    connect(copyAll, &QAction::triggered, this, &ResultsWindow::copyResults);
    // Ctrl+C copies the whole table wherever nothing is selected, so that is
    // where the menu shows it; beside a selection it belongs to "Copy".
    if (!box || !box->hasSelectedText())
        copyAll->setShortcut(QKeySequence::Copy);
    QAction* before = nullptr;
    if (box) {
        // The standard menu's Copy: named "edit-copy" in newer Qt, and
        // before that known by the Ctrl+C it carries in its (translated) text.
        const QString copyKey = QLatin1Char('\t') + QKeySequence(QKeySequence::Copy).toString(QKeySequence::NativeText);
        const QList<QAction*> actions = menu->actions();
        for (qsizetype i = 0; i + 1 < actions.size(); ++i) {
            if (actions[i]->objectName() == QLatin1String("edit-copy") || actions[i]->text().endsWith(copyKey)) {
                before = actions[i + 1];
                break;
            }
        }
    }
    menu->insertAction(before, copyAll);
    return menu;
}

void ResultsWindow::contextMenuEvent(QContextMenuEvent* event)
{
    // The background, the captions and the status bar all end up here.
    QMenu* menu = createContextMenu();
    menu->exec(event->globalPos());
    delete menu;
}

void ResultsWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Copy)) {
        copyResults();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool ResultsWindow::eventFilter(QObject* watched, QEvent* event)
{
    // A field copies its selection as any text box does. With nothing
    // selected its own Copy would do nothing at all, so Ctrl+C copies the
    // whole window instead: clicking into a field and pressing Ctrl+C is the
    // quickest way to take every result at once.
    if (event->type() == QEvent::KeyPress) {
        auto* box = qobject_cast<QLineEdit*>(watched);
        if (box && static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy) && !box->hasSelectedText()) {
            copyResults();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void ResultsWindow::Form_Load(const Design& design, ChartWindows& charts)
{
    bool curvesShown = false;
    const auto showCurves = [&] {
        if (design.force) {
            ChartWindow& form3 = charts.Form3();
            form3.feed(*design.force);
            form3.showChart();
        }
        if (design.heave) {
            ChartWindow& form5 = charts.Form5();
            form5.feed(*design.heave);
            form5.showChart();
        }
        curvesShown = true;
    };
    for (const ShownField& shown : design.fields) {
        // The two sweeps run between the natural frequencies and the
        // bending moment.
        if (!curvesShown && (shown.name == "vBM" || shown.name == "vSF"))
            showCurves();
        if (QLineEdit* box = field(shown.name))
            box->setText(QString::fromStdString(shown.text));
    }
    if (!curvesShown)
        showCurves();
}

void ResultsWindow::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    if (event->isAccepted())
        emit closed();
}

} // namespace dravelin
