#pragma once

#include "core/check/SiteCheck.h"
#include "core/numeric/Separators.h"

#include <QAbstractTableModel>

#include <optional>

namespace dravelin {

// The site's scatter diagram as a table: one row per Hs, one column per
// period (Tp or Tz, as the file gives them), each cell the occurrence as
// the file gives it, coloured by the significant heave of the chosen
// condition in that sea state against the heave limit: green within the
// limit, red beyond it, uncoloured where the sea state does not occur.
// The tooltip of a cell gives its sea state and its heave.
class SiteScatterModel : public QAbstractTableModel {
    Q_OBJECT

  public:
    explicit SiteScatterModel(Separators separators, QObject* parent = nullptr);

    // Shows `site`'s diagram, its heave of `condition` against the site's
    // own limit; nothing shows an empty table.
    void showSite(const dravelin::ScatterDiagram* diagram, const check::SiteCheck* site,
                  check::SiteConditionKind condition);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // The colours of a sea state within the limit and beyond it.
    static QColor withinLimitColour();
    static QColor beyondLimitColour();

  private:
    const check::SiteResponse& response(int row, int column) const;
    QString number(double value) const;

    Separators separators_;
    std::optional<dravelin::ScatterDiagram> diagram_;
    std::optional<check::SiteCheck> site_;
    check::SiteConditionKind condition_ = check::SiteConditionKind::Ballast;
};

} // namespace dravelin
