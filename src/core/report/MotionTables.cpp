#include "core/report/MotionTables.h"

#include "core/check/CheckNumberText.h"

#include <array>
#include <string>

namespace dravelin {

namespace {

using R = const check::PointResponse&;

const std::array<PointFigure, 5> kPointFigures{{
    {"Significant vertical motion", "m", 2, [](R r) { return r.motion.significantAmplitude; }},
    {"Significant vertical acceleration", "m/s\u00b2", 2, [](R r) { return r.acceleration.significantAmplitude; }},
    {"Largest vertical acceleration in 3 h", "m/s\u00b2", 2, [](R r) { return r.acceleration.largestInStorm; }},
    {"Significant relative motion", "m", 2, [](R r) { return r.relative.significantAmplitude; }},
    {"Green water an hour", "", 2, [](R r) { return r.greenWaterPerHour; }},
}};

std::string withUnit(std::string_view caption, std::string_view unit)
{
    std::string text(caption);
    if (!unit.empty()) {
        text += " (";
        text += unit;
        text += ')';
    }
    return text;
}

// The limit's value as the engineer gave it, with its unit; empty for a
// limit the check names but the choices do not hold.
std::pair<std::string, std::string> limitValue(const std::string& limit, const check::SiteCheck& site,
                                               const check::MotionLimits& limits, const Separators& separators)
{
    const auto number = [&](double value, int decimals) { return check::checkNumberText(value, decimals, separators); };
    if (limit == "heave")
        return {number(site.settings.heaveLimit, 2), "m"};
    if (limit == "pitch" && limits.pitch)
        return {number(*limits.pitch, 2), "deg"};
    if (limit == "roll" && limits.roll)
        return {number(*limits.roll, 2), "deg"};
    if (limit.rfind("green water", 0) == 0 && limits.greenWater)
        return {number(*limits.greenWater, 2), "an hour"};
    constexpr std::string_view kAcceleration = "acceleration at ";
    if (limit.rfind(kAcceleration, 0) == 0) {
        const std::string point = limit.substr(kAcceleration.size());
        for (const check::AccelerationLimit& each : limits.accelerations)
            if (each.point == point)
                return {number(each.limit, 2), "m/s\u00b2"};
    }
    return {};
}

} // namespace

std::span<const PointFigure> pointFigures()
{
    return kPointFigures;
}

DesignReport::Table pointsTable(const check::DesignCheckResult& result, const Separators& separators)
{
    DesignReport::Table table;
    table.header.caption = "Point";
    table.header.cells = {"Condition", "x (m)", "y (m)", "z (m)"};
    for (const PointFigure& figure : kPointFigures)
        table.header.cells.push_back(withUnit(figure.caption, figure.unit));
    for (const auto& [name, condition] : {std::pair{"Ballast", &result.ballast}, std::pair{"Loaded", &result.loaded}}) {
        for (const check::ConditionCheck::Point& point : condition->points) {
            DesignReport::Row row{{}, point.point.name, {name}};
            for (const double coordinate : {point.point.x, point.point.y, point.point.z})
                row.cells.push_back(check::checkNumberText(coordinate, 2, separators));
            for (const PointFigure& figure : kPointFigures)
                row.cells.push_back(
                    point.response ? check::checkFigureText(figure.value(*point.response), figure.decimals, separators)
                                   : std::string());
            table.rows.push_back(std::move(row));
        }
    }
    return table;
}

DesignReport::Table siteLimitsTable(const check::SiteCheck& site, const check::MotionLimits& limits,
                                    const Separators& separators)
{
    DesignReport::Table table{{{}, "Limit", {"Value", "Unit", "Ballast", "Loaded"}}, {}};
    const auto& ballast = site.ballast.operabilityByLimit;
    const auto& loaded = site.loaded.operabilityByLimit;
    if (ballast.empty())
        return table;
    const auto share = [&](double value) { return check::checkNumberText(value, 4, separators); };
    for (std::size_t i = 0; i < ballast.size(); ++i) {
        const std::string& limit = ballast[i].limit;
        auto [value, unit] = limitValue(limit, site, limits, separators);
        std::string loadedShare;
        for (const check::SiteCondition::LimitShare& each : loaded)
            if (each.limit == limit)
                loadedShare = share(each.share);
        std::string caption = limit;
        if (!caption.empty())
            caption[0] = static_cast<char>(caption[0] - ('a' <= caption[0] && caption[0] <= 'z' ? 'a' - 'A' : 0));
        table.rows.push_back({{}, caption, {value, unit, share(ballast[i].share), loadedShare}});
    }
    table.rows.push_back(
        {{}, "Every limit", {"", "", share(site.ballast.operability), share(site.loaded.operability)}});
    return table;
}

} // namespace dravelin
