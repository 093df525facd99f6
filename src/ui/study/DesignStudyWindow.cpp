#include "ui/study/DesignStudyWindow.h"

#include "core/check/CheckNumberText.h"
#include "core/hull/DesignInputTable.h"
#include "core/sea/ScatterDiagram.h"
#include "core/study/StudyEvaluation.h"
#include "core/study/StudyQuantity.h"
#include "ui/charts/ChartContextMenu.h"
#include "ui/common/AtomicFile.h"
#include "ui/common/CopiedTable.h"
#include "ui/common/QtText.h"
#include "ui/common/SiteFile.h"
#include "ui/common/ToolWindow.h"
#include "ui/study/StudyChart.h"
#include "ui/study/StudyRunner.h"
#include "ui/study/StudyTableModel.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QSplitter>
#include <QStandardPaths>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <atomic>
#include <initializer_list>
#include <thread>
#include <utility>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace dravelin {

namespace {

// The order of the entries in both input lists. The lists carry the enum's value as item data and
// are searched by it, so reordering this array changes the display and nothing else.
constexpr std::array<StudyInput, 3> kInputs{StudyInput::Capacity, StudyInput::Payload, StudyInput::WaveHeight};

// A study shorter than this shows no progress bar, so a quick one does not
// flicker it on and off.
constexpr int kProgressDelayMs = 150;
// The delay above is counted in whole ticks of this length, so it takes effect rounded up to a
// multiple of it.
constexpr int kProgressTickMs = 50;

// The varied input as the status sentence names it: "capacity", "payload",
// "wave height Hs" (Hs keeps its capital, as every caption writes it).
QString inputWords(StudyInput input)
{
    // Lowering the first letter alone is what keeps the capital of "Hs" further on.
    const QString name = qText(studyInputName(input));
    return name.left(1).toLower() + name.mid(1);
}

// A count of rows under the regional group separator: "81,152".
QString groupedCount(std::uint64_t count, const Separators& separators)
{
    return QString::fromStdString(groupedDigits(std::to_string(count), separators.group));
}

// "Design study", or, where that title is taken by another open study
// window, "Design study 2", "Design study 3", ... so that windows opened
// side by side are told apart in the task bar.
QString freeTitle(const QWidget* self)
{
    // Titles are compared among study windows only; another kind of window may bear the same title
    // without pushing the number up.
    QStringList taken;
    for (const QWidget* widget : QApplication::topLevelWidgets())
        if (widget != self && qobject_cast<const DesignStudyWindow*>(widget) != nullptr)
            taken << widget->windowTitle();
    QString base = QStringLiteral("Design study");
    if (!taken.contains(base))
        return base;
    // Takes the lowest free number, so a gap is filled again: with "Design study" and "Design
    // study 3" open, the next window is "Design study 2". The loop ends because the list of taken
    // titles is finite.
    for (int n = 2;; ++n)
        if (!taken.contains(QStringLiteral("%1 %2").arg(base).arg(n)))
            return QStringLiteral("%1 %2").arg(base).arg(n);
}

// Plain text matters for the labels whose content comes from outside, the site's file name and the
// status with its error messages: Qt would otherwise guess the format and could render characters
// such as angle brackets as markup.
QLabel* caption(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}

} // namespace

// Given as text, as a user would type them into the boxes: 500 thousand barrels, 900 tonnes and a
// wave height of 10 m.
DesignInputs DesignStudyWindow::defaultInputs()
{
    return {"500", "900", "10"};
}

DesignStudyWindow::DesignStudyWindow(const DesignInputs& design, NumberText numbers, QWidget* parent, unsigned threads)
    : QWidget(parent)
    , numbers_(std::move(numbers))
    , threads_(threads)
{
    setObjectName(QStringLiteral("designStudy"));
    setWindowTitle(freeTitle(this));
    setAttribute(Qt::WA_DeleteOnClose);

    runner_ = new StudyRunner(numbers_, this);
    model_ = new StudyTableModel(numbers_, this);

    auto* controls = new QGridLayout;
    addRangeControls(*controls, design);
    addArrangementControls(*controls);
    addQuantityControls(*controls);
    addSiteControls(*controls);
    controls->setColumnStretch(3, 1);
    controls->setColumnStretch(5, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(controls);
    layout->addWidget(makeChartAndTable(), 1);
    layout->addLayout(makeStatusLine());
    resize(1280, 700);

    addKeys();
    connectStudy();
    connectControls();

    varied_ = StudyInput::Payload; // so that the capacity below is a change
    setVariedInput(StudyInput::Capacity);
    enableInputBoxes();
    updateSaveMenu();
}

void DesignStudyWindow::addRangeControls(QGridLayout& controls, const DesignInputs& design)
{
    variedBox = new QComboBox(this);
    variedBox->setObjectName(QStringLiteral("variedInput"));
    variedBox->setAccessibleName(QStringLiteral("Varied input"));
    for (const StudyInput input : kInputs)
        variedBox->addItem(qText(studyInputName(input)), static_cast<int>(input));
    auto box = [this](const char* name, const QString& accessible) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QLatin1String(name));
        edit->setAccessibleName(accessible);
        return edit;
    };
    fromBox = box("fromBox", QStringLiteral("From"));
    toBox = box("toBox", QStringLiteral("To"));
    stepBox = box("stepBox", QStringLiteral("Step"));
    curvesBox = new QComboBox(this);
    curvesBox->setObjectName(QStringLiteral("curvesInput"));
    curvesBox->setAccessibleName(QStringLiteral("Curves of"));
    curvesBox->addItem(QStringLiteral("(none)"), -1);
    for (const StudyInput input : kInputs)
        curvesBox->addItem(qText(studyInputName(input)), static_cast<int>(input));
    curveFromBox = box("curveFromBox", QStringLiteral("Curves from"));
    curveToBox = box("curveToBox", QStringLiteral("Curves to"));
    curveStepBox = box("curveStepBox", QStringLiteral("Curves step"));
    const auto inputCaption = [](DesignInput input) { return qText(captionWithUnit(designInputRow(input))); };
    const auto inputHeader = [](DesignInput input) { return qText(shortCaptionWithUnit(designInputRow(input))); };
    capacityBox = box("capacityBox", inputCaption(DesignInput::Capacity));
    payloadBox = box("payloadBox", inputCaption(DesignInput::Payload));
    waveHeightBox = box("waveHeightBox", inputCaption(DesignInput::WaveHeight));
    capacityBox->setText(QString::fromStdString(design.capacity));
    payloadBox->setText(QString::fromStdString(design.payload));
    waveHeightBox->setText(QString::fromStdString(design.waveHeight));

    // A row of the grid, each control after its caption.
    const auto addRow = [&](int row, std::initializer_list<std::pair<QString, QWidget*>> cells) {
        int column = 0;
        for (const auto& [text, widget] : cells) {
            controls.addWidget(caption(text, this), row, column++);
            controls.addWidget(widget, row, column++);
        }
    };
    const QString from = QStringLiteral("from");
    const QString to = QStringLiteral("to");
    const QString step = QStringLiteral("step");
    addRow(0, {{QStringLiteral("Vary"), variedBox}, {from, fromBox}, {to, toBox}, {step, stepBox}});
    addRow(1, {{QStringLiteral("Curves of"), curvesBox}, {from, curveFromBox}, {to, curveToBox}, {step, curveStepBox}});
    addRow(2, {{inputHeader(DesignInput::Capacity), capacityBox},
               {inputHeader(DesignInput::Payload), payloadBox},
               {inputHeader(DesignInput::WaveHeight), waveHeightBox}});
}

void DesignStudyWindow::addArrangementControls(QGridLayout& controls)
{
    auto* arrangements = new QHBoxLayout;
    for (std::size_t i = 0; i < kArrangements.size(); ++i) {
        auto* check = new QCheckBox(QString::number(percentOf(kArrangements[i])), this);
        check->setObjectName(QStringLiteral("arrangement%1").arg(percentOf(kArrangements[i])));
        check->setChecked(true);
        check->setAccessibleName(QStringLiteral("Arrangement %1").arg(percentOf(kArrangements[i])));
        arrangementBoxes[i] = check;
        arrangements->addWidget(check);
    }
    sideBySideBox = new QCheckBox(QStringLiteral("Side by side"), this);
    sideBySideBox->setObjectName(QStringLiteral("sideBySide"));
    sideBySideBox->setToolTip(QStringLiteral("One row per value, a group of columns per arrangement"));
    arrangements->addSpacing(12);
    arrangements->addWidget(sideBySideBox);
    arrangements->addStretch();
    controls.addWidget(caption(QStringLiteral("Arrangements"), this), 3, 0);
    controls.addLayout(arrangements, 3, 1);
}

// The quantities of the study's table, the check's figures among them.
void DesignStudyWindow::addQuantityControls(QGridLayout& controls)
{
    quantityBox = new QComboBox(this);
    quantityBox->setObjectName(QStringLiteral("quantityBox"));
    secondQuantityBox = new QComboBox(this);
    secondQuantityBox->setObjectName(QStringLiteral("secondQuantityBox"));
    quantityBox->setAccessibleName(QStringLiteral("Quantity on the left axis"));
    secondQuantityBox->setAccessibleName(QStringLiteral("Quantity on the right axis"));
    secondQuantityBox->addItem(QStringLiteral("(none)"), QString());
    for (const StudyQuantity& quantity : studyQuantities()) {
        const QString name = quantity.unit.empty()
                                 ? qText(quantity.name)
                                 : QStringLiteral("%1 (%2)").arg(qText(quantity.name), qText(quantity.unit));
        quantityBox->addItem(name, qText(quantity.key));
        secondQuantityBox->addItem(name, qText(quantity.key));
    }
    quantityBox->setCurrentIndex(quantityBox->findData(QStringLiteral("WS")));
    controls.addWidget(caption(QStringLiteral("Plot"), this), 3, 2);
    controls.addWidget(quantityBox, 3, 3);
    controls.addWidget(caption(QStringLiteral("and"), this), 3, 4);
    controls.addWidget(secondQuantityBox, 3, 5, 1, 3);
}

void DesignStudyWindow::addSiteControls(QGridLayout& controls)
{
    siteButton = new QPushButton(QStringLiteral("Site\u2026"), this);
    siteButton->setObjectName(QStringLiteral("studySite"));
    siteButton->setToolTip(
        QStringLiteral("Open the site's scatter diagram (CSV), for operability and long-term heave"));
    siteLabel = caption(QStringLiteral("No site"), this);
    siteLabel->setObjectName(QStringLiteral("studySiteName"));
    controls.addWidget(caption(QStringLiteral("Site"), this), 4, 0);
    controls.addWidget(siteButton, 4, 1);
    controls.addWidget(siteLabel, 4, 2, 1, 6);
}

QSplitter* DesignStudyWindow::makeChartAndTable()
{
    chart = new StudyChart(numbers_, this);
    chart->setMinimumSize(480, 360);
    ChartContextMenu::attachTo(chart, [this] { return tableText(); });

    table = new QTableView(this);
    table->setObjectName(QStringLiteral("studyTable"));
    table->setModel(model_);
    table->setSortingEnabled(true);
    table->sortByColumn(-1, Qt::AscendingOrder); // design order until a header is clicked
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setWordWrap(false);
    table->horizontalHeader()->setStretchLastSection(true);
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 6);
    table->verticalHeader()->hide();

    auto* splitter = new QSplitter(Qt::Horizontal, this);
    splitter->addWidget(chart);
    splitter->addWidget(table);
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 2);
    splitter->setSizes({660, 600});
    return splitter;
}

QHBoxLayout* DesignStudyWindow::makeStatusLine()
{
    status = caption(QString(), this);
    status->setObjectName(QStringLiteral("studyStatus"));
    status->setWordWrap(true);
    progress = new QProgressBar(this);
    progress->setObjectName(QStringLiteral("studyProgress"));
    progress->setTextVisible(true);
    // Room for the largest study's "300,000 / 300,000" in the font shown.
    progress->setMinimumWidth(progress->fontMetrics().horizontalAdvance(QStringLiteral("888,888 / 888,888")) + 32);
    cancelButton = new QPushButton(QStringLiteral("Cancel"), this);
    cancelButton->setObjectName(QStringLiteral("cancelStudy"));
    copyButton = new QPushButton(QStringLiteral("Copy table"), this);
    copyButton->setObjectName(QStringLiteral("copyTable"));
    saveButton = new QPushButton(QStringLiteral("Save CSV\u2026"), this);
    saveButton->setObjectName(QStringLiteral("saveCsv"));
    for (QWidget* widget : {static_cast<QWidget*>(progress), static_cast<QWidget*>(cancelButton)}) {
        QSizePolicy policy = widget->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        widget->setSizePolicy(policy);
        widget->hide();
    }
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(status, 1);
    bottom->addWidget(progress);
    bottom->addWidget(cancelButton);
    bottom->addSpacing(12);
    bottom->addWidget(copyButton);
    bottom->addWidget(saveButton);
    copyButton->setToolTip(QStringLiteral("The table as tab-separated text, for a spreadsheet"));
    saveButton->setToolTip(QStringLiteral("The study as dravelin-calc writes it, one CSV per arrangement"));
    return bottom;
}

void DesignStudyWindow::addKeys()
{
    // Escape and Ctrl+W close the window, as the other tool windows do.
    addCloseKeys(*this);

    // Ctrl+C copies the table where no text box takes it.
    auto* copy = new QAction(QStringLiteral("Copy table"), this);
    copy->setShortcut(QKeySequence::Copy);
    copy->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(copy, &QAction::triggered, this, &DesignStudyWindow::copyTable);
    table->addAction(copy);
}

// The runner's studies, their progress and their end.
void DesignStudyWindow::connectStudy()
{
    requestTimer_.setSingleShot(true);
    requestTimer_.setInterval(0);
    connect(&requestTimer_, &QTimer::timeout, this, &DesignStudyWindow::startStudy);
    progressTimer_.setInterval(kProgressTickMs);
    connect(&progressTimer_, &QTimer::timeout, this, &DesignStudyWindow::showProgress);

    connect(runner_, &StudyRunner::finished, this, &DesignStudyWindow::showResult);
    connect(runner_, &StudyRunner::cancelled, this, [this] {
        stopProgress();
        status->setText(result_ ? QStringLiteral("Study cancelled; the chart and the table show the last complete one.")
                                : QStringLiteral("Study cancelled."));
        emit studyCancelled();
    });
    connect(runner_, &StudyRunner::failed, this, [this](const QString& reason) {
        stopProgress();
        status->setText(QStringLiteral("The study could not be completed: %1").arg(reason));
    });
    connect(runner_, &StudyRunner::csvSaved, this, [this](const QString& path, const QString& error) {
        if (!error.isEmpty())
            QMessageBox::warning(this, QStringLiteral("Save CSV"),
                                 QStringLiteral("The study could not be saved to %1: %2").arg(path, error));
    });
}

// Every control starts the study again; the buttons do what they say.
void DesignStudyWindow::connectControls()
{
    connect(cancelButton, &QPushButton::clicked, this, &DesignStudyWindow::cancelStudy);
    connect(sideBySideBox, &QCheckBox::toggled, this, [this](bool sideBySide) {
        model_->setSideBySide(sideBySide);
        layTable();
    });
    connect(siteButton, &QPushButton::clicked, this, &DesignStudyWindow::chooseSite);
    connect(copyButton, &QPushButton::clicked, this, &DesignStudyWindow::copyTable);
    connect(saveButton, &QPushButton::clicked, this, [this] {
        if (result_ && result_->arrangements.size() == 1)
            saveCsvAs(result_->arrangements.front().arrangementRow->percent);
    });

    connect(variedBox, &QComboBox::currentIndexChanged, this,
            [this](int index) { setVariedInput(static_cast<StudyInput>(variedBox->itemData(index).toInt())); });
    connect(curvesBox, &QComboBox::currentIndexChanged, this, [this](int index) {
        const int data = curvesBox->itemData(index).toInt();
        setCurveInput(data < 0 ? std::nullopt : std::optional<StudyInput>(static_cast<StudyInput>(data)));
    });
    for (QLineEdit* edit :
         {fromBox, toBox, stepBox, curveFromBox, curveToBox, curveStepBox, capacityBox, payloadBox, waveHeightBox})
        connect(edit, &QLineEdit::textChanged, this, &DesignStudyWindow::requestStudy);
    for (QCheckBox* check : arrangementBoxes)
        connect(check, &QCheckBox::toggled, this, &DesignStudyWindow::requestStudy);
    for (QComboBox* combo : {quantityBox, secondQuantityBox})
        connect(combo, &QComboBox::currentIndexChanged, this, &DesignStudyWindow::requestStudy);
}

DesignStudyWindow::~DesignStudyWindow()
{
    // The runner stops and joins its thread before anything it reports to
    // is gone.
    delete runner_;
    // isRunning() and studyThreadsEnded() take a null runner to mean that nothing runs and that
    // its threads have ended.
    runner_ = nullptr;
    // The rows and the chart go with the window's children, after this
    // body; hand the heap's free pages back once they have, where glibc
    // would otherwise keep a large study's worth for later.
#ifdef __GLIBC__
    QMetaObject::invokeMethod(
        qApp, [] { malloc_trim(0); }, Qt::QueuedConnection);
#endif
}

// Never returns null: the wave height leaves the switch and shares the final return, which also
// gives a value outside the enum a box.
QLineEdit* DesignStudyWindow::inputBox(StudyInput input) const
{
    switch (input) {
    case StudyInput::Capacity:
        return capacityBox;
    case StudyInput::Payload:
        return payloadBox;
    case StudyInput::WaveHeight:
        break;
    }
    return waveHeightBox;
}

StudyInput DesignStudyWindow::variedInput() const
{
    return varied_;
}

// Makes `input` the axis of the study and proposes a range around the design's value for it.
// Choosing the input that is already varied does nothing, so a range the user has typed survives.
void DesignStudyWindow::setVariedInput(StudyInput input)
{
    if (input == varied_)
        return;
    varied_ = input;
    // The list is set here for callers other than the list itself. Unblocked, the change of index
    // would call this function again.
    const QSignalBlocker blocker(variedBox);
    variedBox->setCurrentIndex(variedBox->findData(static_cast<int>(input)));
    // One input cannot be both the axis and the curves.
    if (curves_ == input)
        setCurveInput(std::nullopt);
    // Comes after the curves are settled, since the enabled state depends on both varied_ and
    // curves_.
    enableInputBoxes();
    // No range comes back when the design's value cannot be used for one. The three boxes then
    // keep their text, and the study is requested with it.
    if (const auto range = rangeAround(inputBox(input)->text().toStdString(), numbers_)) {
        const QSignalBlocker fromBlocker(fromBox), toBlocker(toBox), stepBlocker(stepBox);
        fromBox->setText(QString::fromStdString(range->from));
        toBox->setText(QString::fromStdString(range->to));
        stepBox->setText(QString::fromStdString(range->step));
    }
    requestStudy();
}

// Brings the boxes in line with varied_ and curves_, and has to run after either changes. With
// capacity varied and curves of wave height, the payload box is the one of the three left open for
// typing.
void DesignStudyWindow::enableInputBoxes()
{
    // A varied input's own box keeps the design's value to read the range
    // around; the others are the study's fixed inputs.
    for (const StudyInput input : kInputs)
        inputBox(input)->setEnabled(input != varied_ && input != curves_);
    for (QLineEdit* edit : {curveFromBox, curveToBox, curveStepBox})
        edit->setEnabled(curves_.has_value());
}

// Sets or clears the input that tells the curves apart. The varied input is not accepted and
// counts as none, which keeps the rule that one input is not both axis and curves from this side
// too.
void DesignStudyWindow::setCurveInput(std::optional<StudyInput> input)
{
    if (input == varied_)
        input.reset();
    {
        // Runs before the check for a change, because a refused choice leaves curves_ as it was
        // while the list already shows the choice. Example: capacity is varied, there are no
        // curves and the user picks capacity. The input becomes none, the list goes back to
        // "(none)", and the function returns without a study.
        const QSignalBlocker blocker(curvesBox);
        curvesBox->setCurrentIndex(curvesBox->findData(input ? static_cast<int>(*input) : -1));
    }
    if (input == curves_)
        return;
    curves_ = input;
    enableInputBoxes();
    if (curves_) {
        // A handful of curves around the design: its value and the values
        // a quarter below and above, and twice as far, so the carpet is
        // read at a glance and the design sits on its middle curve.
        const QSignalBlocker fromBlocker(curveFromBox), toBlocker(curveToBox), stepBlocker(curveStepBox);
        // If the design's value gives no range, the curve boxes keep what they held, as the main
        // range does in setVariedInput().
        if (const auto range = curveRangeAround(inputBox(*curves_)->text().toStdString(), numbers_)) {
            curveFromBox->setText(QString::fromStdString(range->from));
            curveToBox->setText(QString::fromStdString(range->to));
            curveStepBox->setText(QString::fromStdString(range->step));
        }
    }
    requestStudy();
}

// Gathers the controls as they stand, numbers still as typed text. Nothing is checked here: a
// number that does not read, or a list without arrangements, goes on to readStudyRequest(), which
// startStudy() asks for either a plan or a problem.
StudyRequest DesignStudyWindow::request() const
{
    StudyRequest request;
    request.varied = varied_;
    request.from = fromBox->text().toStdString();
    request.to = toBox->text().toStdString();
    request.step = stepBox->text().toStdString();
    request.curves = curves_;
    // Without curves their three texts stay empty in the request, whatever the disabled boxes
    // still contain.
    if (curves_) {
        request.curveFrom = curveFromBox->text().toStdString();
        request.curveTo = curveToBox->text().toStdString();
        request.curveStep = curveStepBox->text().toStdString();
    }
    request.inputs = {capacityBox->text().toStdString(), payloadBox->text().toStdString(),
                      waveHeightBox->text().toStdString()};
    for (std::size_t i = 0; i < kArrangements.size(); ++i)
        if (arrangementBoxes[i]->isChecked())
            request.arrangements.push_back(percentOf(kArrangements[i]));
    for (QComboBox* combo : {quantityBox, secondQuantityBox}) {
        const QString key = combo->currentData().toString();
        // Skips "(none)" and a quantity chosen twice: with WS in both lists the request names WS
        // once. The test for an empty list comes first because front() needs an element.
        if (!key.isEmpty() && (request.quantities.empty() || request.quantities.front() != key.toStdString()))
            request.quantities.push_back(key.toStdString());
    }
    // Unset until openSite() has read a diagram.
    request.checkChoices.scatter = site_;
    return request;
}

void DesignStudyWindow::chooseSite()
{
    dravelin::chooseSite(this, siteFolder_, [this](const QString& path) { openSite(path); });
}

// Reads a scatter diagram and makes it the site of the studies from now on. True means that the
// diagram was read and a study requested, not that the study is done. On failure the earlier site,
// its label and any running study are left as they are, and the status names the problem.
bool DesignStudyWindow::openSite(const QString& path)
{
    const SiteFile read = readSiteFile(path);
    const QString& name = read.name;
    if (!read.diagram) {
        status->setText(read.problem + QStringLiteral(". The study keeps its site as it was."));
        return false;
    }
    site_ = read.diagram;
    // Default settings, made here to be quoted in the label beside the number of sea states.
    const check::SiteSettings settings;
    siteLabel->setText(QStringLiteral("%1: %2 sea states, gamma %3, heave limit %4 m, %5 years")
                           .arg(name)
                           .arg(site_->seaStates())
                           .arg(qText(check::checkNumberText(settings.peakedness, 0, numbers_.separators())),
                                qText(check::checkNumberText(settings.heaveLimit, 2, numbers_.separators())),
                                qText(check::checkNumberText(settings.years, 0, numbers_.separators()))));
    requestStudy();
    return true;
}

// Cheap to call many times in a row: starting a timer that is already pending restarts it, so it
// still fires once. The controls are read when it fires, not now, and a caller may go on changing
// them after this call.
void DesignStudyWindow::requestStudy()
{
    // Several changes in one turn of the event loop (a varied input and its
    // new range) make one study.
    requestTimer_.start();
}

// Turns the controls into a plan and starts it, or reports why they do not make one. The result
// comes later, through the runner's signals.
void DesignStudyWindow::startStudy()
{
    // Drops a request still pending when this is called other than by the timer, so that the same
    // study is not started twice.
    requestTimer_.stop();
    // The variant holds either a StudyPlan or a sentence for the user; the string is tested first
    // and ends the function.
    auto plan = readStudyRequest(request(), numbers_);
    if (const auto* problem = std::get_if<std::string>(&plan)) {
        // A new request stops the running study even when it does not
        // read: what runs belongs to controls that are no longer there. It
        // is dropped quietly, so the problem stays what the status says.
        runner_->abandon();
        stopProgress();
        problem_ = QString::fromStdString(*problem);
        status->setText(result_ ? problem_ + QStringLiteral(" The chart and the table show the last complete study.")
                                : problem_);
        return;
    }
    problem_.clear();
    // Has to come before the progress bar is set up below, since rowsTotal() is read there as the
    // range of the new study.
    runner_->start(std::move(std::get<StudyPlan>(plan)), threads_);
    // What the status said belongs to the controls as they were.
    status->setText(result_ ? QStringLiteral("Computing the study; the chart and the table show the last complete one.")
                            : QStringLiteral("Computing the study."));
    // The delay before the bar appears is counted anew for every study. A bar still visible from
    // the study before stays visible.
    progressTicks_ = 0;
    progress->setRange(0, static_cast<int>(runner_->rowsTotal()));
    progress->setValue(0);
    showProgressText();
    progressTimer_.start();
}

// Only asks the runner to stop. The bar is hidden and the status changed by the handler of its
// cancelled signal, unlike abandon() in startStudy(), after which this window does its own
// tidying.
void DesignStudyWindow::cancelStudy()
{
    runner_->cancel();
}

// The test for null covers the time in the destructor after the runner has been deleted.
bool DesignStudyWindow::isRunning() const
{
    return runner_ && runner_->running();
}

bool DesignStudyWindow::studyThreadsEnded() const
{
    return !runner_ || runner_->threadsEnded();
}

void DesignStudyWindow::showProgress()
{
    // The study has ended between two ticks. Stopping the timer is enough, as the handler of the
    // ending signal hides the bar through stopProgress().
    if (!runner_->running()) {
        progressTimer_.stop();
        return;
    }
    // Ticks of 50 ms reach 50, 100 and then 150, so the bar and the Cancel button appear on the
    // third tick. A study that ends before it shows neither.
    if (++progressTicks_ * kProgressTickMs >= kProgressDelayMs) {
        progress->setValue(static_cast<int>(runner_->rowsDone()));
        showProgressText();
        progress->show();
        cancelButton->show();
    }
}

// Puts finished text into the bar's format instead of Qt's own placeholders, which would not use
// the group separator of numbers_.
void DesignStudyWindow::showProgressText()
{
    progress->setFormat(QStringLiteral("%1 / %2").arg(groupedCount(runner_->rowsDone(), numbers_.separators()),
                                                      groupedCount(runner_->rowsTotal(), numbers_.separators())));
}

// Shared by all the ways a study ends: completed, cancelled, failed, or dropped for a request that
// does not read. Calling it with nothing running is harmless.
void DesignStudyWindow::stopProgress()
{
    progressTimer_.stop();
    progress->hide();
    cancelButton->hide();
}

void DesignStudyWindow::showResult(std::shared_ptr<const StudyResult> result)
{
    stopProgress();
    // The old study's rows go before the new one's are laid out, so two
    // large studies are not held at once: the chart lets go of its lines
    // first, and the model lets go of the old study as it takes the new one
    // (the last to hold it). The model goes from one study to the next in
    // one reset: an empty table between them had the table drop its
    // scroll bars and its header and take them back, and the whole window
    // relaid and repainted twice for every new study.
    chart->showResult(nullptr);
    // The model still holds the old study at this point and releases it in the next call. Setting
    // result_ first means anything that reads it from here on sees the new study.
    result_ = std::move(result);
    model_->setResult(result_);
    chart->showResult(result_);
    // Needs the model filled, because it sorts by the new rows and measures them.
    layTable();

    // Counts the non-zero entries in each arrangement's list and adds them up, so a value that
    // stopped in two arrangements counts twice.
    std::size_t stopped = 0;
    for (const ArrangementStudy& arrangement : result_->arrangements)
        stopped += static_cast<std::size_t>(std::count_if(arrangement.stopped.begin(), arrangement.stopped.end(),
                                                          [](std::uint32_t s) { return s != 0; }));
    const Separators& separators = numbers_.separators();
    const std::uint64_t designs = result_->plan.values();
    const std::size_t arrangementCount = result_->arrangements.size();
    // Builds a sentence such as "21 values of capacity on 5 curves of payload, 3 arrangements",
    // followed by the number of rows. Each noun is chosen for its own count, so a single curve
    // reads "1 curve". The rows are counted by the model and so follow the side by side setting.
    QString text =
        QStringLiteral("%1 %2 of %3, %4 %5, %6 %7")
            .arg(groupedCount(designs, separators), designs == 1 ? QStringLiteral("value") : QStringLiteral("values"))
            .arg(inputWords(result_->plan.varied) +
                 (result_->plan.curves
                      ? QStringLiteral(" on %1 %2 of %3")
                            .arg(result_->plan.curveCount())
                            .arg(result_->plan.curveCount() == 1 ? QStringLiteral("curve") : QStringLiteral("curves"),
                                 inputWords(*result_->plan.curves))
                      : QString()))
            .arg(arrangementCount)
            .arg(arrangementCount == 1 ? QStringLiteral("arrangement") : QStringLiteral("arrangements"))
            .arg(groupedCount(static_cast<std::uint64_t>(model_->rowCount()), separators),
                 model_->rowCount() == 1 ? QStringLiteral("row") : QStringLiteral("rows"));
    if (stopped > 0)
        text += QStringLiteral("; %1 stopped (gaps in the chart, named in the table)")
                    .arg(groupedCount(stopped, separators));
    // The full stop is added last because the part about stopped designs may or may not be there.
    status->setText(text + QLatin1Char('.'));
    // Reads the arrangements from result_, so it has to follow the assignment above.
    updateSaveMenu();
    // Sent last, so that a receiver finds the chart, table, status and save menu all showing the
    // new study.
    emit studyShown();
}

void DesignStudyWindow::layTable()
{
    const int sorted = table->horizontalHeader()->sortIndicatorSection();
    if (sorted >= 0 && sorted < model_->columnCount())
        model_->sort(sorted, table->horizontalHeader()->sortIndicatorOrder());
    // Each column as wide as its figures and its heading, so that a heading
    // such as the capacity's with its unit reads whole.
    table->resizeColumnsToContents();
    // A row is read from its arrangement on the left: the table opens at
    // its first column, the plotted columns a scroll to the right where
    // the window is narrower than the table.
    table->horizontalScrollBar()->setValue(table->horizontalScrollBar()->minimum());
}

void DesignStudyWindow::updateSaveMenu()
{
    saveButton->setEnabled(result_ != nullptr);
    copyButton->setEnabled(result_ != nullptr);
    QMenu* old = saveButton->menu();
    saveButton->setMenu(nullptr);
    delete old;
    if (!result_ || result_->arrangements.size() < 2)
        return;
    // dravelin-calc writes one arrangement to a CSV, so each has its own file.
    auto* menu = new QMenu(saveButton);
    for (const ArrangementStudy& arrangement : result_->arrangements) {
        const int percent = arrangement.arrangementRow->percent;
        QAction* action = menu->addAction(QStringLiteral("Arrangement %1\u2026").arg(percent));
        action->setObjectName(QStringLiteral("saveCsv%1").arg(percent));
        connect(action, &QAction::triggered, this, [this, percent] { saveCsvAs(percent); });
    }
    menu->addSeparator();
    QAction* whole = menu->addAction(QStringLiteral("The table, all arrangements\u2026"));
    whole->setObjectName(QStringLiteral("saveTableCsv"));
    connect(whole, &QAction::triggered, this, &DesignStudyWindow::saveTableCsvAs);
    saveButton->setMenu(menu);
}

// Renders the table as the model has it now, sorted and side by side if so chosen, with its header
// as the first row. Empty if the model has no columns.
QString DesignStudyWindow::tableText() const
{
    CopiedTable copied;
    const int columns = model_->columnCount();
    if (columns == 0)
        return {};
    std::vector<std::string> cells;
    // Starts at column 1: addRow() takes the first cell of a row separately from the others, so
    // column 0 is passed on its own for the header and for every row.
    for (int column = 1; column < columns; ++column)
        cells.push_back(model_->headerData(column, Qt::Horizontal).toString().toStdString());
    copied.addRow(model_->headerData(0, Qt::Horizontal).toString().toStdString(), cells);
    for (int row = 0; row < model_->rowCount(); ++row) {
        cells.clear();
        for (int column = 1; column < columns; ++column)
            cells.push_back(model_->cellText(row, column).toStdString());
        copied.addRow(model_->cellText(row, 0).toStdString(), cells);
    }
    return QString::fromStdString(copied.text());
}

// Without a study the clipboard keeps what it held.
void DesignStudyWindow::copyTable() const
{
    if (result_)
        QApplication::clipboard()->setText(tableText());
}

QByteArray DesignStudyWindow::csv(int percent) const
{
    if (!result_)
        return {};
    for (const ArrangementStudy& arrangement : result_->arrangements) {
        if (arrangement.arrangementRow->percent != percent)
            continue;
        // Written again from the rows rather than kept: the text of a large
        // study is many times its numbers. The rows are the same ones, so
        // the file matches the table to the digit.
        const std::atomic<bool> never{false};
        const std::string text =
            studyCsv(result_->plan, *arrangement.arrangementRow, numbers_,
                     threads_ == 0 ? std::max(1U, std::thread::hardware_concurrency()) : threads_, never);
        return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
    }
    return {};
}

// Writes the CSV of one arrangement to `path`. On failure it returns false and puts the reason
// into `error`, which may be null if the caller does not want it.
bool DesignStudyWindow::saveCsv(int percent, const QString& path, QString* error) const
{
    const QByteArray bytes = csv(percent);
    if (bytes.isEmpty()) {
        if (error)
            *error = QStringLiteral("The study has no arrangement %1.").arg(percent);
        return false;
    }
    // Written beside the file and renamed over it once whole, so a full
    // disk never leaves half a study where the old file was.
    return AtomicFile::write(path, bytes, error);
}

QByteArray DesignStudyWindow::tableCsv() const
{
    if (!result_)
        return {};
    const std::string out = model_->table().csv();
    return QByteArray(out.data(), static_cast<qsizetype>(out.size()));
}

// Works as saveCsv() does, but an empty text here means that no study has been completed.
bool DesignStudyWindow::saveTableCsv(const QString& path, QString* error) const
{
    const QByteArray bytes = tableCsv();
    if (bytes.isEmpty()) {
        if (error)
            *error = QStringLiteral("There is no complete study to save.");
        return false;
    }
    return AtomicFile::write(path, bytes, error);
}

// Reached from the save menu, which exists only while result_ holds a study; result_ is used
// without a check for that reason.
void DesignStudyWindow::saveTableCsvAs()
{
    // The suggested name takes the first word of the varied input in lower case: "Wave height Hs"
    // gives design-study-wave.csv.
    const QString path = QFileDialog::getSaveFileName(
        this, QStringLiteral("Save CSV"),
        QStringLiteral("design-study-%1.csv")
            .arg(qText(studyInputName(result_->plan.varied)).section(QLatin1Char(' '), 0, 0).toLower()),
        QStringLiteral("CSV files (*.csv);;All files (*)"));
    // The user dismissed the dialog, which is no error and gets no message.
    if (path.isEmpty())
        return;
    QString error;
    if (!saveTableCsv(path, &error))
        QMessageBox::warning(this, QStringLiteral("Save CSV"),
                             QStringLiteral("The study could not be saved to %1: %2").arg(path, error));
}

void DesignStudyWindow::saveCsvAs(int percent)
{
    const QString suggested =
        QStringLiteral("design-study-%1-%2.csv")
            .arg(percent)
            .arg(qText(studyInputName(result_->plan.varied)).section(QLatin1Char(' '), 0, 0).toLower());
    const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Save CSV"), suggested,
                                                      QStringLiteral("CSV files (*.csv);;All files (*)"));
    if (path.isEmpty())
        return;
    // Written again from the rows on the runner's thread, so the window
    // answers while a large study is saved; csvSaved says how it went.
    for (const ArrangementStudy& arrangement : result_->arrangements)
        if (arrangement.arrangementRow->percent == percent)
            return runner_->saveCsv(result_, *arrangement.arrangementRow, path, threads_);
    QMessageBox::warning(this, QStringLiteral("Save CSV"),
                         QStringLiteral("The study could not be saved to %1: %2")
                             .arg(path, QStringLiteral("The study has no arrangement %1.").arg(percent)));
}

// Stops a running study at once. The window itself is deleted later, when the event loop gets to
// it, and its destructor then waits for the runner's thread.
void DesignStudyWindow::closeEvent(QCloseEvent* event)
{
    runner_->cancel();
    QWidget::closeEvent(event);
}

} // namespace dravelin
