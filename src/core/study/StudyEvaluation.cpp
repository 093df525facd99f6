#include "core/study/StudyEvaluation.h"

#include "core/check/CheckNumberText.h"
#include "core/check/DesignCheck.h"
#include "core/study/OrderedBlockWriter.h"
#include "core/study/StudyRows.h"

#include <sstream>

namespace dravelin {

namespace {

// Thrown by a worker that sees the study cancelled: the writer drops the
// block, stops the other workers and hands it back once they have ended.
struct StudyCancelled {};

StudyPoint pointOf(const StudyRow& row, const StudyPlan& plan, double x, const NumberText& numbers)
{
    StudyPoint point{row.inputs, x, {}, {}, {}};
    if (row.error) {
        point.error = describe(*row.error, ErrorWording::Brief);
        return point;
    }
    const std::optional<check::DesignCheckOutcome>& checked = row.check;
    if (checked && checked->error)
        point.error = "The check stopped: " + describe(*checked->error, ErrorWording::Brief);
    for (std::size_t i = 0; i < plan.quantities.size() && i < point.values.size(); ++i) {
        const StudyQuantity& quantity = *plan.quantities[i];
        if (!quantity.fromCheck()) {
            if (const ShownField* field = row.design.field(*quantity.field)) {
                point.texts[i] = field->text;
                // The shown text is the value the engineer reads; it always
                // reads back.
                point.values[i] = numbers.toDouble(field->text).value();
            }
        } else if (checked && checked->result) {
            // A figure the check does not have (a roll period of a hull
            // with GM <= 0) is a gap, not a zero.
            if (const std::optional<double> value = quantity.checkValue(*checked->result)) {
                point.values[i] = *value;
                point.texts[i] = check::checkNumberText(*value, quantity.decimals, numbers.separators());
            }
        }
    }
    return point;
}

} // namespace

std::optional<StudyResult> evaluateStudy(const StudyPlan& plan, const NumberText& numbers, unsigned threads,
                                         const std::atomic<bool>& cancel, std::atomic<std::uint64_t>* done)
{
    StudyResult result{plan, {}};
    const std::uint64_t designs = plan.designs();
    std::vector<double> xs(designs);
    for (std::uint64_t k = 0; k < designs; ++k)
        xs[k] = plan.range.value(k).toDouble();

    for (const DesignVariant* variant : plan.arrangements) {
        ArrangementStudy study{variant, std::vector<StudyPoint>(designs), {}};
        // The rows run the check, at its default damping and with the
        // study's site, where a plotted quantity comes from it; the CSV
        // stays that of the fields alone.
        const StudyRows rows(*variant, plan.grid(), numbers,
                             plan.needsCheck() ? std::optional<double>(check::kDefaultDampingRatio) : std::nullopt,
                             StudyRows::CheckColumns::Left, plan.checkChoices);
        // Each worker fills the points of its own designs, so no two write
        // the same element; the writer joins them before it returns.
        const OrderedBlockWriter writer(
            [&](std::uint64_t first, std::uint64_t last, std::string& out) {
                for (std::uint64_t design = first; design < last; ++design) {
                    if (cancel.load(std::memory_order_relaxed))
                        throw StudyCancelled{};
                    const StudyRow row = rows.row(design);
                    rows.appendRow(row, out);
                    study.points[design] = pointOf(row, plan, xs[design], numbers);
                }
                if (done)
                    done->fetch_add(last - first, std::memory_order_relaxed);
            },
            threads);
        std::ostringstream csv;
        csv << rows.header();
        try {
            writer.write(csv, DesignRange{0, designs});
        } catch (const StudyCancelled&) {
            return std::nullopt;
        }
        study.csv = std::move(csv).str();
        result.arrangements.push_back(std::move(study));
    }
    if (cancel.load())
        return std::nullopt;
    return result;
}

} // namespace dravelin
