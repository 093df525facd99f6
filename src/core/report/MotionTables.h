#pragma once

#include "core/check/DesignCheck.h"
#include "core/numeric/Separators.h"
#include "core/report/DesignReport.h"

#include <span>
#include <string_view>

namespace dravelin {

// The motions' tables as the check window's pages and the report show
// them, one definition for both: the points on the hull with their motions,
// and the site's limits with each one's own operability.

// One figure of a point on the hull in the sea (see HullPoints).
struct PointFigure {
    std::string_view caption; // "Significant vertical motion"
    std::string_view unit;    // "m", "m/s²"; empty for a count
    int decimals = 2;
    double (*value)(const check::PointResponse&) = nullptr;
};

// Significant vertical motion, significant vertical acceleration, the
// largest vertical acceleration in three hours, significant relative
// motion and green water an hour, in that order.
[[nodiscard]] std::span<const PointFigure> pointFigures();

// The points of both conditions, the bow first and then the engineer's,
// one row each: the point's name as the caption; the condition, x, y, z
// and each of pointFigures(), empty cells for a point without motion (off
// the centreline of a condition without roll). The header's caption is
// "Point", its cells "Condition", "x (m)", "y (m)", "z (m)" and each
// figure's caption with its unit.
[[nodiscard]] DesignReport::Table pointsTable(const check::DesignCheckResult& result, const Separators& separators);

// The site's limits, one row each in the site's order (heave first): the
// limit as the caption, its value and unit, and the share of occurrence
// where it holds on its own in ballast and loaded (%); then "Every limit",
// the combined operability. Empty rows where the site has no limits of its
// own (a site checked without the motions).
[[nodiscard]] DesignReport::Table siteLimitsTable(const check::SiteCheck& site, const check::MotionLimits& limits,
                                                  const Separators& separators);

} // namespace dravelin
