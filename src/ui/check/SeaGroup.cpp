#include "ui/check/SeaGroup.h"

#include "core/check/CheckNumberText.h"
#include "core/sea/SeaState.h"
#include "ui/check/CheckOptionBoxes.h"
#include "ui/common/QtText.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace dravelin {

SeaGroup::SeaGroup(double waveHeight, NumberText numbers, QWidget* parent)
    : QGroupBox(QStringLiteral("Sea"), parent)
    , waveHeight_(waveHeight)
    , numbers_(std::move(numbers))
{
    setObjectName(QStringLiteral("seaGroup"));
    auto* layout = new QGridLayout(this);

    textbookButton = new QRadioButton(QStringLiteral("Textbook sea of Hs"), this);
    textbookButton->setObjectName(QStringLiteral("textbookSea"));
    seaStateButton = new QRadioButton(QStringLiteral("Sea state of Hs, Tp and \u03b3"), this);
    seaStateButton->setObjectName(QStringLiteral("seaState"));
    auto* buttons = new QButtonGroup(this);
    buttons->addButton(textbookButton);
    buttons->addButton(seaStateButton);
    textbookButton->setChecked(true);

    const QString hs = qText(check::checkNumberText(waveHeight, 2, numbers_.separators()));
    auto* hsLabel = new QLabel(QStringLiteral("Hs %1 m as typed").arg(hs), this);
    hsLabel->setObjectName(QStringLiteral("seaHs"));

    const check::CheckOptionRow& tpRow = checkOptionRow("tp");
    peakPeriodBox = new QLineEdit(this);
    setUpCheckOptionBox(peakPeriodBox, tpRow);
    peakPeriodBox->setEnabled(false);
    auto* tpLabel = checkOptionLabel(tpRow, peakPeriodBox, this);

    // The box starts at gamma's default, the Pierson-Moskowitz shape.
    const check::CheckOptionRow& gammaRow = checkOptionRow("gamma");
    peakednessBox = new QLineEdit(
        qText(check::checkNumberText(gammaRow.defaultValue.value_or(1.0), 0, numbers_.separators())), this);
    setUpCheckOptionBox(peakednessBox, gammaRow);
    auto* gammaLabel = checkOptionLabel(gammaRow, peakednessBox, this);

    const check::CheckOptionRow& siteRow = checkOptionRow("scatter");
    siteButton = new QPushButton(qText(siteRow.label), this);
    siteButton->setObjectName(qText(siteRow.box.objectName));
    siteButton->setToolTip(QStringLiteral("Open the site's scatter diagram (CSV)"));

    problemLabel = new QLabel(this);
    problemLabel->setObjectName(QStringLiteral("seaProblem"));
    problemLabel->setTextFormat(Qt::PlainText);
    problemLabel->setWordWrap(true);
    problemLabel->setStyleSheet(QStringLiteral("color:#a00000"));
    problemLabel->hide();

    layout->addWidget(textbookButton, 0, 0);
    layout->addWidget(hsLabel, 0, 1, 1, 2);
    layout->addWidget(siteButton, 0, 3);
    layout->addWidget(seaStateButton, 1, 0);
    layout->addWidget(tpLabel, 1, 1);
    layout->addWidget(peakPeriodBox, 1, 2);
    layout->addWidget(gammaLabel, 2, 1);
    layout->addWidget(peakednessBox, 2, 2);
    layout->addWidget(problemLabel, 3, 0, 1, 4);
    layout->setColumnStretch(0, 1);

    connect(seaStateButton, &QRadioButton::toggled, this, [this](bool seaState) {
        peakPeriodBox->setEnabled(seaState);
        readBoxes();
    });
    connect(peakPeriodBox, &QLineEdit::textEdited, this, [this] { readBoxes(); });
    connect(peakednessBox, &QLineEdit::textEdited, this, [this] { readBoxes(); });
    connect(siteButton, &QPushButton::clicked, this, &SeaGroup::siteRequested);
}

// Empty for text that does not parse and for a number too large for a double; readBoxes words both
// as not a number.
std::optional<double> SeaGroup::number(const QLineEdit* box) const
{
    const std::optional<DecimalNumber> parsed = numbers_.parse(box->text().toStdString());
    if (!parsed)
        return std::nullopt;
    try {
        return NumberText::toDouble(*parsed).value();
    } catch (const ArithmeticError&) {
        return std::nullopt; // beyond the double range: no sea of it
    }
}

// Peakedness is read first because both kinds of sea need it; when both boxes are wrong, its
// problem is the one told. Each failure returns before the signal.
void SeaGroup::readBoxes()
{
    SeaChoice choice;
    const std::optional<double> gamma = number(peakednessBox);
    if (!gamma) {
        showProblem(QStringLiteral("The peakedness \u03b3 \u201c%1\u201d is not a number.").arg(peakednessBox->text()));
        return;
    }
    choice.peakedness = *gamma;
    if (seaStateButton->isChecked()) {
        const std::optional<double> tp = number(peakPeriodBox);
        if (!tp) {
            showProblem(
                peakPeriodBox->text().trimmed().isEmpty()
                    ? QStringLiteral("Type the peak period Tp of the sea state.")
                    : QStringLiteral("The peak period Tp \u201c%1\u201d is not a number.").arg(peakPeriodBox->text()));
            return;
        }
        // Set for the sea state only: an empty period is what marks the textbook sea. Text left in
        // the disabled box is ignored until the sea state is chosen again.
        choice.peakPeriod = *tp;
    }
    // The core says what is wrong with the numbers of a sea state; the
    // textbook sea is checked with its own Hs and a Tp of 1 s, so only gamma
    // can be at fault there (it is the site's gamma too).
    const double tp = choice.peakPeriod.value_or(1.0);
    // A wave height of 0 or less is replaced by 1 m here, so it is not reported as a problem of
    // these boxes. With Hs 0, the textbook sea and a peakedness of 3, the call gets 1, 1 and 3.
    if (const std::optional<std::string> error = seaStateError(waveHeight_ > 0.0 ? waveHeight_ : 1.0, tp, *gamma)) {
        QString sentence = qText(*error);
        if (!sentence.isEmpty())
            sentence[0] = sentence[0].toUpper();
        showProblem(sentence + QStringLiteral("."));
        return;
    }
    // Cleared before the signal, so that a problem the receiver reports through showProblem while
    // handling it stays in view.
    showProblem(QString());
    emit seaChosen(choice);
}

void SeaGroup::showProblem(const QString& problem)
{
    problemLabel->setText(problem);
    problemLabel->setVisible(!problem.isEmpty());
}

} // namespace dravelin
