#include "core/study/StudyEvaluation.h"

#include "core/check/CheckConstants.h"
#include "core/check/CheckNumberText.h"
#include "core/check/DesignCheck.h"
#include "core/study/OrderedBlockWriter.h"
#include "core/study/StudyRows.h"

#include <cmath>
#include <limits>
#include <mutex>
#include <sstream>

namespace dravelin {

namespace {

constexpr double kNoValue = std::numeric_limits<double>::quiet_NaN();

// The messages of one arrangement's stopped designs, each kept once; the
// workers add to it together, and a study stops on few different steps.
class Messages {
  public:
    explicit Messages(std::vector<std::string>& texts)
        : texts_(texts)
    {
    }
    std::uint32_t indexOf(std::string text)
    {
        const std::lock_guard lock(mutex_);
        for (std::size_t i = 0; i < texts_.size(); ++i)
            if (texts_[i] == text)
                return static_cast<std::uint32_t>(i + 1);
        texts_.push_back(std::move(text));
        return static_cast<std::uint32_t>(texts_.size());
    }

  private:
    std::mutex mutex_;
    std::vector<std::string>& texts_;
};

void keepRow(const StudyRow& row, const StudyPlan& plan, std::uint64_t design, const NumberText& numbers,
             ArrangementStudy& study, Messages& messages)
{
    if (row.error) {
        study.stopped[design] = messages.indexOf(describe(*row.error, ErrorWording::Brief));
        return;
    }
    const std::optional<check::DesignCheckOutcome>& checked = row.check;
    // A check run for the limits alone does not stop a design whose charted
    // figures are all there; it only leaves the row untinted.
    if (checked && checked->error && plan.needsCheck())
        study.stopped[design] =
            messages.indexOf("The check stopped: " + describe(*checked->error, ErrorWording::Brief));
    if (checked && checked->result && !study.limits.empty())
        study.limits[design] = studyLimitsOf(*checked->result);
    for (std::size_t i = 0; i < plan.quantities.size() && i < study.values.size(); ++i) {
        const StudyQuantity& quantity = *plan.quantities[i];
        if (!quantity.fromCheck()) {
            if (const ShownField* field = row.design.field(*quantity.field))
                // The shown text is the value the engineer reads; it always
                // reads back, and the table writes it again from this value.
                study.values[i][design] = numbers.toDouble(field->text).value();
        } else if (checked && checked->result) {
            // A figure the check does not have (a roll period of a hull
            // with GM <= 0) is a gap, not a zero.
            if (const std::optional<double> value = quantity.checkValue(*checked->result))
                study.values[i][design] = *value;
        }
    }
}

} // namespace

std::optional<double> ArrangementStudy::value(std::size_t quantity, std::uint64_t design) const
{
    const std::vector<double>& column = values[quantity];
    if (design >= column.size() || std::isnan(column[design]))
        return std::nullopt;
    return column[design];
}

std::string_view ArrangementStudy::error(std::uint64_t design) const
{
    const std::uint32_t index = stopped[design];
    return index == 0 ? std::string_view() : std::string_view(messages[index - 1]);
}

std::string studyValueText(const StudyQuantity& quantity, double value, const NumberText& numbers)
{
    if (quantity.fromCheck())
        return check::checkNumberText(value, quantity.decimals, numbers.separators());
    // Every field shows two decimals with groups; the value is that text
    // read back, so formatting it again gives the same text.
    return numbers.format(Double(value));
}

std::uint8_t studyLimitsOf(const check::DesignCheckResult& result)
{
    std::uint8_t broken = 0;
    if (result.loaded.heave.exceedsMaxDraft)
        broken |= kLoadedDraftBeyondMax;
    for (const check::ConditionCheck* condition : {&result.ballast, &result.loaded}) {
        if (!(condition->heave.freeboard > 0.0))
            broken |= kNoFreeboard;
        if (std::fabs(condition->periodRatio - 1.0) <= check::kResonanceBand)
            broken |= kPeriodNearPeak;
    }
    // Outside the rule's lengths there is no girder check, and no limit.
    if (result.strength && result.strength->utilisation > 1.0)
        broken |= kGirderOverUtilised;
    return broken;
}

bool studyRunsCheck(const StudyPlan& plan) noexcept
{
    return plan.needsCheck() || plan.designs() * plan.arrangements.size() <= kMostRowsCheckedForLimits;
}

std::optional<StudyResult> evaluateStudy(const StudyPlan& plan, const NumberText& numbers, unsigned threads,
                                         const std::atomic<bool>& cancel, std::atomic<std::uint64_t>* done)
{
    StudyResult result{plan, {}, {}, {}};
    const std::uint64_t designs = plan.designs();
    result.xs.resize(designs);
    for (std::uint64_t design = 0; design < designs; ++design)
        result.xs[design] = plan.range.value(plan.valueOf(design)).toDouble();
    if (plan.curveRange)
        for (std::uint64_t curve = 0; curve < plan.curveCount(); ++curve)
            result.curveValues.push_back(plan.curveRange->value(curve).toDouble());
    const bool checked = studyRunsCheck(plan);
    // A check run for the limits alone leaves the site out: no limit needs
    // its sea states, and a site of a few hundred of them would cost every
    // design some milliseconds.
    check::CheckChoices limitChoices = plan.checkChoices;
    if (!plan.needsCheck())
        limitChoices.scatter.reset();

    for (const ArrangementRow* variant : plan.arrangements) {
        ArrangementStudy study;
        study.arrangementRow = variant;
        for (std::size_t q = 0; q < plan.quantities.size() && q < study.values.size(); ++q)
            study.values[q].assign(designs, kNoValue);
        study.stopped.assign(designs, 0);
        if (checked)
            study.limits.assign(designs, 0);
        Messages messages(study.messages);
        // The rows run the check, at its default damping and with the
        // study's site, where a plotted quantity comes from it, or for the
        // limits of a small study; no CSV text is made here.
        const StudyRows rows(*variant, plan.grid(), numbers,
                             checked ? std::optional<double>(check::kDefaultDampingRatio) : std::nullopt,
                             StudyRows::CheckColumns::Left, limitChoices);
        // Each worker fills the elements of its own designs, so no two write
        // the same one; the engine joins them before it returns. A worker
        // looks at the cancel after each design, so a Cancel waits for one
        // design at most.
        const OrderedBlocks blocks(OrderedBlocks::Settings{threads, 0, &cancel});
        const OrderedBlocks::Ending ending = blocks.run(
            DesignRange{0, designs},
            [&](DesignRange block, std::size_t) {
                for (std::uint64_t design = block.first; design < block.last; ++design) {
                    if (cancel.load(std::memory_order_relaxed))
                        return;
                    keepRow(rows.row(design), plan, design, numbers, study, messages);
                }
                if (done)
                    done->fetch_add(block.size(), std::memory_order_relaxed);
            },
            [](DesignRange, std::size_t) { return true; });
        if (ending != OrderedBlocks::Ending::Complete)
            return std::nullopt;
        result.arrangements.push_back(std::move(study));
    }
    if (cancel.load())
        return std::nullopt;
    return result;
}

std::string studyCsv(const StudyPlan& plan, const ArrangementRow& variant, const NumberText& numbers, unsigned threads,
                     const std::atomic<bool>& cancel)
{
    const StudyRows rows(variant, plan.grid(), numbers,
                         plan.needsCheck() ? std::optional<double>(check::kDefaultDampingRatio) : std::nullopt,
                         StudyRows::CheckColumns::Written, plan.checkChoices);
    const OrderedBlockWriter writer(
        [&](std::uint64_t first, std::uint64_t last, std::string& out) { rows.appendRows(first, last, out); }, threads);
    std::ostringstream csv;
    csv << rows.header();
    if (writer.write(csv, DesignRange{0, plan.designs()}, {}, cancel) != OrderedBlocks::Ending::Complete)
        return {};
    return std::move(csv).str();
}

} // namespace dravelin
