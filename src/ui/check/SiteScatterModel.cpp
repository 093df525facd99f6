/*
 * Presents a scatter diagram as a table, wave heights down and periods across, with each cell's
 * occurrence as text and its colour telling whether the heave of the chosen condition keeps the
 * limit. showSite copies the diagram and the check's result into the model, and the view then
 * pulls cells through data and headerData. The two copies are set or emptied together, so a test
 * of the diagram alone guards both.
 */
#include "ui/check/SiteScatterModel.h"

#include "core/check/CheckNumberText.h"
#include "ui/common/QtText.h"

#include <QColor>

#include <charconv>
#include <cmath>

namespace dravelin {

SiteScatterModel::SiteScatterModel(Separators separators, QObject* parent)
    : QAbstractTableModel(parent)
    , separators_(std::move(separators))
{
}

// A null diagram or site empties the table. The arguments are copied, so the caller need not keep
// them alive.
void SiteScatterModel::showSite(const dravelin::ScatterDiagram* diagram, const check::SiteCheck* site,
                                check::SiteConditionKind condition)
{
    // Equal heights, periods and period kind mean the same rows, columns and headers, so no header
    // change has to be announced.
    const bool sameShape = diagram && diagram_ && site && site_ && diagram->heights == diagram_->heights &&
                           diagram->periods == diagram_->periods && diagram->periodKind == diagram_->periodKind;
    if (sameShape) {
        // A new limit or condition only recolours: the view keeps its
        // scroll position and column widths.
        diagram_ = *diagram;
        site_ = *site;
        condition_ = condition;
        // Without a list of roles this refreshes text, colour and tooltip alike.
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
        return;
    }
    // The reset brackets the change, since the row and column counts come from the members
    // replaced in between.
    beginResetModel();
    diagram_.reset();
    site_.reset();
    // response() indexes the sea states without a bounds check, so a result whose count differs
    // from the diagram's is shown as an empty table.
    if (diagram && site && site->seaStates.size() == diagram->seaStates()) {
        diagram_ = *diagram;
        site_ = *site;
    }
    condition_ = condition;
    endResetModel();
}

int SiteScatterModel::rowCount(const QModelIndex& parent) const
{
    // Cells have no children, so a valid parent gives 0, as does a model without a site.
    return parent.isValid() || !diagram_ ? 0 : static_cast<int>(diagram_->heights.size());
}

int SiteScatterModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() || !diagram_ ? 0 : static_cast<int>(diagram_->periods.size());
}

// Sea states lie row by row, all periods of one height together: with 8 periods, row 2 and column
// 3 give 2 * 8 + 3 = 19. Needs a site to be held; data() checks that first.
const check::SiteResponse& SiteScatterModel::response(int row, int column) const
{
    const check::SiteSeaState& state =
        site_->seaStates[static_cast<std::size_t>(row) * diagram_->periods.size() + static_cast<std::size_t>(column)];
    return condition_ == check::SiteConditionKind::Ballast ? state.ballast : state.loaded;
}

QString SiteScatterModel::number(double value) const
{
    // The file's own figure, as short as it reads back, with the regional
    // decimal separator: an occurrence of 12 stays "12", 0.5 "0.5".
    char buffer[32];
    // The shortest form of a double takes at most 24 characters, so the buffer suffices and the
    // error code needs no look. to_chars writes a point in every locale, which is what the
    // replacement below relies on.
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    QString text = QString::fromLatin1(buffer, static_cast<qsizetype>(written.ptr - buffer));
    text.replace(QLatin1Char('.'), qText(separators_.decimal));
    return text;
}

QVariant SiteScatterModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || !diagram_)
        return {};
    const double occurrence =
        diagram_->occurrence(static_cast<std::size_t>(index.row()), static_cast<std::size_t>(index.column()));
    const check::SiteResponse& heave = response(index.row(), index.column());
    switch (role) {
    case Qt::DisplayRole:
        // A sea state that does not occur is left blank rather than shown as 0, though its tooltip
        // still gives the heave.
        return occurrence > 0.0 ? number(occurrence) : QString();
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
    case Qt::BackgroundRole:
        // A response that is not finite stays uncoloured; a NaN would otherwise fail the
        // comparison below and be painted as beyond the limit.
        if (occurrence <= 0.0 || !std::isfinite(heave.significantHeave))
            return {};
        // The limit itself counts as within: with a limit of 2.5 m, a heave of 2.5 m gets the
        // first colour.
        return heave.significantHeave <= site_->settings.heaveLimit ? withinLimitColour() : beyondLimitColour();
    case Qt::ToolTipRole: {
        // Hs and Tp come from the sea state, not from the headers, whose periods are of the
        // diagram's own kind.
        const check::SiteSeaState& state =
            site_->seaStates[static_cast<std::size_t>(index.row()) * diagram_->periods.size() +
                             static_cast<std::size_t>(index.column())];
        return QStringLiteral("Hs %1 m, Tp %2 s: significant heave %3 m")
            .arg(qText(check::checkNumberText(state.significantWaveHeight, 2, separators_)),
                 qText(check::checkNumberText(state.peakPeriod, 2, separators_)),
                 qText(check::checkNumberText(heave.significantHeave, 2, separators_)));
    }
    default:
        return {};
    }
}

QVariant SiteScatterModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || !diagram_)
        return QAbstractTableModel::headerData(section, orientation, role);
    // A negative section becomes a huge unsigned value, so the one comparison with the size
    // rejects both ends.
    const auto at = static_cast<std::size_t>(section);
    if (orientation == Qt::Horizontal)
        return at < diagram_->periods.size() ? number(diagram_->periods[at]) : QVariant();
    return at < diagram_->heights.size() ? number(diagram_->heights[at]) : QVariant();
}

QColor SiteScatterModel::withinLimitColour()
{
    return QColor(0xc8, 0xe6, 0xc9);
}

QColor SiteScatterModel::beyondLimitColour()
{
    return QColor(0xf4, 0xb6, 0xb6);
}

} // namespace dravelin
