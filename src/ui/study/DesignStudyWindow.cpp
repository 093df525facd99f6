#include "ui/study/DesignStudyWindow.h"

#include "core/check/CheckNumberText.h"
#include "core/sea/ScatterDiagram.h"
#include "core/study/StudyEvaluation.h"
#include "core/study/StudyQuantity.h"
#include "ui/charts/ChartContextMenu.h"
#include "ui/common/AtomicFile.h"
#include "ui/common/CopiedTable.h"
#include "ui/common/QtText.h"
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
#include <QSplitter>
#include <QStandardPaths>
#include <QTableView>
#include <QVBoxLayout>

namespace dravelin {

namespace {

constexpr std::array<StudyInput, 3> kInputs{StudyInput::Capacity, StudyInput::Payload, StudyInput::WaveHeight};

// A study shorter than this shows no progress bar, so a quick one does not
// flicker it on and off.
constexpr int kProgressDelayMs = 150;
constexpr int kProgressTickMs = 50;

QLabel* caption(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}

} // namespace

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
    setWindowTitle(QStringLiteral("Design study"));
    setAttribute(Qt::WA_DeleteOnClose);

    runner_ = new StudyRunner(numbers_, this);
    model_ = new StudyTableModel(this);

    auto* controls = new QGridLayout;
    variedBox = new QComboBox(this);
    variedBox->setObjectName(QStringLiteral("variedInput"));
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
    capacityBox = box("capacityBox", QStringLiteral("Capacity (1000 bbls)"));
    payloadBox = box("payloadBox", QStringLiteral("Payload (tonnes)"));
    waveHeightBox = box("waveHeightBox", QStringLiteral("Wave height Hs (m)"));
    capacityBox->setText(QString::fromStdString(design.capacity));
    payloadBox->setText(QString::fromStdString(design.payload));
    waveHeightBox->setText(QString::fromStdString(design.waveHeight));

    controls->addWidget(caption(QStringLiteral("Vary"), this), 0, 0);
    controls->addWidget(variedBox, 0, 1);
    controls->addWidget(caption(QStringLiteral("from"), this), 0, 2);
    controls->addWidget(fromBox, 0, 3);
    controls->addWidget(caption(QStringLiteral("to"), this), 0, 4);
    controls->addWidget(toBox, 0, 5);
    controls->addWidget(caption(QStringLiteral("step"), this), 0, 6);
    controls->addWidget(stepBox, 0, 7);
    controls->addWidget(caption(QStringLiteral("Capacity (1000 bbls)"), this), 1, 0);
    controls->addWidget(capacityBox, 1, 1);
    controls->addWidget(caption(QStringLiteral("Payload (tonnes)"), this), 1, 2);
    controls->addWidget(payloadBox, 1, 3);
    controls->addWidget(caption(QStringLiteral("Hs (m)"), this), 1, 4);
    controls->addWidget(waveHeightBox, 1, 5);

    auto* arrangements = new QHBoxLayout;
    for (std::size_t i = 0; i < kArrangements.size(); ++i) {
        auto* check = new QCheckBox(QString::number(percentOf(kArrangements[i])), this);
        check->setObjectName(QStringLiteral("arrangement%1").arg(percentOf(kArrangements[i])));
        check->setChecked(true);
        arrangementBoxes[i] = check;
        arrangements->addWidget(check);
    }
    arrangements->addStretch();
    controls->addWidget(caption(QStringLiteral("Arrangements"), this), 2, 0);
    controls->addLayout(arrangements, 2, 1);

    quantityBox = new QComboBox(this);
    quantityBox->setObjectName(QStringLiteral("quantityBox"));
    secondQuantityBox = new QComboBox(this);
    secondQuantityBox->setObjectName(QStringLiteral("secondQuantityBox"));
    secondQuantityBox->addItem(QStringLiteral("(none)"), QString());
    for (const StudyQuantity& quantity : studyQuantities()) {
        const QString name = quantity.unit.empty()
                                 ? qText(quantity.name)
                                 : QStringLiteral("%1 (%2)").arg(qText(quantity.name), qText(quantity.unit));
        quantityBox->addItem(name, qText(quantity.key));
        secondQuantityBox->addItem(name, qText(quantity.key));
    }
    quantityBox->setCurrentIndex(quantityBox->findData(QStringLiteral("WS")));
    controls->addWidget(caption(QStringLiteral("Plot"), this), 2, 2);
    controls->addWidget(quantityBox, 2, 3);
    controls->addWidget(caption(QStringLiteral("and"), this), 2, 4);
    controls->addWidget(secondQuantityBox, 2, 5, 1, 3);
    siteButton = new QPushButton(QStringLiteral("Site\u2026"), this);
    siteButton->setObjectName(QStringLiteral("studySite"));
    siteButton->setToolTip(
        QStringLiteral("Open the site's scatter diagram (CSV), for operability and long-term heave"));
    siteLabel = caption(QStringLiteral("No site"), this);
    siteLabel->setObjectName(QStringLiteral("studySiteName"));
    controls->addWidget(caption(QStringLiteral("Site"), this), 3, 0);
    controls->addWidget(siteButton, 3, 1);
    controls->addWidget(siteLabel, 3, 2, 1, 6);
    controls->setColumnStretch(3, 1);
    controls->setColumnStretch(5, 1);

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

    status = caption(QString(), this);
    status->setObjectName(QStringLiteral("studyStatus"));
    status->setWordWrap(true);
    progress = new QProgressBar(this);
    progress->setObjectName(QStringLiteral("studyProgress"));
    progress->setTextVisible(true);
    progress->setFormat(QStringLiteral("%v of %m rows"));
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

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(controls);
    layout->addWidget(splitter, 1);
    layout->addLayout(bottom);
    resize(1280, 700);

    // Ctrl+C copies the table where no text box takes it.
    auto* copy = new QAction(QStringLiteral("Copy table"), this);
    copy->setShortcut(QKeySequence::Copy);
    copy->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(copy, &QAction::triggered, this, &DesignStudyWindow::copyTable);
    table->addAction(copy);
    copyButton->setToolTip(QStringLiteral("The table as tab-separated text, for a spreadsheet"));
    saveButton->setToolTip(QStringLiteral("The study as dravelin-calc writes it, one CSV per arrangement"));

    requestTimer_.setSingleShot(true);
    requestTimer_.setInterval(0);
    connect(&requestTimer_, &QTimer::timeout, this, &DesignStudyWindow::startStudy);
    progressTimer_.setInterval(kProgressTickMs);
    connect(&progressTimer_, &QTimer::timeout, this, &DesignStudyWindow::showProgress);

    connect(runner_, &StudyRunner::finished, this, &DesignStudyWindow::showResult);
    connect(runner_, &StudyRunner::cancelled, this, [this] {
        progressTimer_.stop();
        progress->hide();
        cancelButton->hide();
        status->setText(result_ ? QStringLiteral("Study cancelled; the chart and the table show the last complete one.")
                                : QStringLiteral("Study cancelled."));
        emit studyCancelled();
    });
    connect(runner_, &StudyRunner::failed, this, [this](const QString& reason) {
        progressTimer_.stop();
        progress->hide();
        cancelButton->hide();
        status->setText(QStringLiteral("The study could not be completed: %1").arg(reason));
    });
    connect(cancelButton, &QPushButton::clicked, this, &DesignStudyWindow::cancelStudy);
    connect(siteButton, &QPushButton::clicked, this, &DesignStudyWindow::chooseSite);
    connect(copyButton, &QPushButton::clicked, this, &DesignStudyWindow::copyTable);
    connect(saveButton, &QPushButton::clicked, this, [this] {
        if (result_ && result_->arrangements.size() == 1)
            saveCsvAs(result_->arrangements.front().variant->percent);
    });

    connect(variedBox, &QComboBox::currentIndexChanged, this,
            [this](int index) { setVariedInput(static_cast<StudyInput>(variedBox->itemData(index).toInt())); });
    for (QLineEdit* edit : {fromBox, toBox, stepBox, capacityBox, payloadBox, waveHeightBox})
        connect(edit, &QLineEdit::textChanged, this, &DesignStudyWindow::requestStudy);
    for (QCheckBox* check : arrangementBoxes)
        connect(check, &QCheckBox::toggled, this, &DesignStudyWindow::requestStudy);
    for (QComboBox* combo : {quantityBox, secondQuantityBox})
        connect(combo, &QComboBox::currentIndexChanged, this, &DesignStudyWindow::requestStudy);

    varied_ = StudyInput::Payload; // so that the capacity below is a change
    setVariedInput(StudyInput::Capacity);
    updateSaveMenu();
}

DesignStudyWindow::~DesignStudyWindow()
{
    // The runner stops and joins its thread before anything it reports to
    // is gone.
    delete runner_;
    runner_ = nullptr;
}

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

void DesignStudyWindow::setVariedInput(StudyInput input)
{
    if (input == varied_)
        return;
    varied_ = input;
    const QSignalBlocker blocker(variedBox);
    variedBox->setCurrentIndex(variedBox->findData(static_cast<int>(input)));
    // The varied input's own box keeps the design's value to read the range
    // around; the other two are the study's fixed inputs.
    for (const StudyInput other : kInputs)
        inputBox(other)->setEnabled(other != input);
    if (const auto range = rangeAround(inputBox(input)->text().toStdString(), numbers_)) {
        const QSignalBlocker fromBlocker(fromBox), toBlocker(toBox), stepBlocker(stepBox);
        fromBox->setText(QString::fromStdString(range->from));
        toBox->setText(QString::fromStdString(range->to));
        stepBox->setText(QString::fromStdString(range->step));
    }
    requestStudy();
}

StudyRequest DesignStudyWindow::request() const
{
    StudyRequest request;
    request.varied = varied_;
    request.from = fromBox->text().toStdString();
    request.to = toBox->text().toStdString();
    request.step = stepBox->text().toStdString();
    request.inputs = {capacityBox->text().toStdString(), payloadBox->text().toStdString(),
                      waveHeightBox->text().toStdString()};
    for (std::size_t i = 0; i < kArrangements.size(); ++i)
        if (arrangementBoxes[i]->isChecked())
            request.arrangements.push_back(percentOf(kArrangements[i]));
    for (QComboBox* combo : {quantityBox, secondQuantityBox}) {
        const QString key = combo->currentData().toString();
        if (!key.isEmpty() && (request.quantities.empty() || request.quantities.front() != key.toStdString()))
            request.quantities.push_back(key.toStdString());
    }
    request.checkChoices.scatter = site_;
    return request;
}

void DesignStudyWindow::chooseSite()
{
    // A folder that does not exist would be offered as the file's name.
    QString folder = siteFolder_;
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::homePath();
    const QString path = QFileDialog::getOpenFileName(this, QStringLiteral("Open site"), folder,
                                                      QStringLiteral("Scatter diagrams (*.csv);;All files (*)"));
    if (path.isEmpty())
        return;
    siteFolder_ = QFileInfo(path).absolutePath();
    openSite(path);
}

bool DesignStudyWindow::openSite(const QString& path)
{
    const QString name = QFileInfo(path).fileName();
    const ScatterOutcome read = readScatterFile(QFile::encodeName(path).toStdString());
    if (!read.diagram) {
        status->setText(QStringLiteral("%1 is no scatter diagram: %2. The study keeps its site as it was.")
                            .arg(name, qText(read.error->message)));
        return false;
    }
    site_ = std::make_shared<const ScatterDiagram>(*read.diagram);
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

void DesignStudyWindow::requestStudy()
{
    // Several changes in one turn of the event loop (a varied input and its
    // new range) make one study.
    requestTimer_.start();
}

void DesignStudyWindow::startStudy()
{
    requestTimer_.stop();
    auto plan = readStudyRequest(request(), numbers_);
    if (const auto* problem = std::get_if<std::string>(&plan)) {
        // A new request cancels the running study even when it does not
        // read: what runs belongs to controls that are no longer there.
        runner_->cancel();
        problem_ = QString::fromStdString(*problem);
        status->setText(result_ ? problem_ + QStringLiteral(" The chart and the table show the last complete study.")
                                : problem_);
        return;
    }
    problem_.clear();
    runner_->start(std::move(std::get<StudyPlan>(plan)), threads_);
    progressTicks_ = 0;
    progress->setRange(0, static_cast<int>(runner_->rowsTotal()));
    progress->setValue(0);
    progressTimer_.start();
}

void DesignStudyWindow::cancelStudy()
{
    runner_->cancel();
}

bool DesignStudyWindow::isRunning() const
{
    return runner_ && runner_->running();
}

void DesignStudyWindow::showProgress()
{
    if (!runner_->running()) {
        progressTimer_.stop();
        return;
    }
    if (++progressTicks_ * kProgressTickMs >= kProgressDelayMs) {
        progress->setValue(static_cast<int>(runner_->rowsDone()));
        progress->show();
        cancelButton->show();
    }
}

void DesignStudyWindow::showResult(std::shared_ptr<const StudyResult> result)
{
    progressTimer_.stop();
    progress->hide();
    cancelButton->hide();
    result_ = std::move(result);
    chart->showResult(result_);
    model_->setResult(result_);
    const int sorted = table->horizontalHeader()->sortIndicatorSection();
    if (sorted >= 0 && sorted < model_->columnCount())
        model_->sort(sorted, table->horizontalHeader()->sortIndicatorOrder());
    table->resizeColumnsToContents();

    std::size_t stopped = 0;
    for (const ArrangementStudy& arrangement : result_->arrangements)
        for (const StudyPoint& point : arrangement.points)
            stopped += point.error.empty() ? 0 : 1;
    QString text = QStringLiteral("%1 values of %2, %3 arrangement(s), %4 rows")
                       .arg(result_->plan.designs())
                       .arg(qText(studyInputName(result_->plan.varied)).toLower())
                       .arg(result_->arrangements.size())
                       .arg(model_->rowCount());
    if (stopped > 0)
        text += QStringLiteral("; %1 stopped (gaps in the chart, named in the table)").arg(stopped);
    status->setText(text + QLatin1Char('.'));
    updateSaveMenu();
    emit studyShown();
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
        const int percent = arrangement.variant->percent;
        QAction* action = menu->addAction(QStringLiteral("Arrangement %1\u2026").arg(percent));
        action->setObjectName(QStringLiteral("saveCsv%1").arg(percent));
        connect(action, &QAction::triggered, this, [this, percent] { saveCsvAs(percent); });
    }
    saveButton->setMenu(menu);
}

QString DesignStudyWindow::tableText() const
{
    CopiedTable copied;
    const int columns = model_->columnCount();
    if (columns == 0)
        return {};
    std::vector<std::string> cells;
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

void DesignStudyWindow::copyTable() const
{
    if (result_)
        QApplication::clipboard()->setText(tableText());
}

QByteArray DesignStudyWindow::csv(int percent) const
{
    if (!result_)
        return {};
    for (const ArrangementStudy& arrangement : result_->arrangements)
        if (arrangement.variant->percent == percent)
            return QByteArray(arrangement.csv.data(), static_cast<qsizetype>(arrangement.csv.size()));
    return {};
}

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
    QString error;
    if (!saveCsv(percent, path, &error))
        QMessageBox::warning(this, QStringLiteral("Save CSV"),
                             QStringLiteral("The study could not be saved to %1: %2").arg(path, error));
}

void DesignStudyWindow::closeEvent(QCloseEvent* event)
{
    runner_->cancel();
    QWidget::closeEvent(event);
}

} // namespace dravelin
