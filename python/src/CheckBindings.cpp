// The design check for Python: a press's check, the scatter diagram of a
// site and the site's settings, each in the core's own words.

#include "Bindings.h"

#include "core/check/CheckCurves.h"
#include "core/check/CheckMotions.h"
#include "core/check/CheckOptions.h"
#include "core/check/CheckQuantities.h"
#include "core/check/PitchCurves.h"

#include <pybind11/numpy.h>
#include <pybind11/stl.h>

#include <cmath>
#include <limits>

namespace dravelin::python {

namespace {

// A scatter diagram, or the reader's (line, column, message).
py::object scatterOf(const ScatterReading& reading)
{
    if (reading.error)
        return py::make_tuple(reading.error->line, reading.error->column, reading.error->message);
    return py::cast(Scatter{reading.diagram});
}

py::object figure(const std::optional<double>& value)
{
    return value ? py::object(py::float_(*value)) : py::object(py::none());
}

// A criterion of intact stability as dravelin-calc writes it.
py::dict criterionDict(const check::Criterion& criterion)
{
    py::dict out;
    out["value"] = criterion.value;
    out["limit"] = criterion.limit;
    out["met"] = criterion.met;
    return out;
}

// The GZ curve as [degrees, metres] pairs, its figures and the criteria, as
// dravelin-calc writes them; None where the condition has no curve.
py::object intactStabilityOf(const check::ConditionCheck& c)
{
    if (!c.gzCurve || !c.intact)
        return py::none();
    const check::IntactStability& s = *c.intact;
    py::list curve;
    for (const check::GzPoint& p : *c.gzCurve) {
        py::list point;
        point.append(p.heel);
        point.append(p.gz);
        curve.append(point);
    }
    py::dict out;
    out["gz_curve"] = curve;
    out["max_gz"] = s.maxGz;
    out["angle_of_max_gz"] = s.angleOfMaxGz;
    out["angle_of_vanishing_stability"] = figure(s.angleOfVanishingStability);
    out["area_0_30"] = s.area0To30;
    out["area_0_40"] = s.area0To40;
    out["area_30_40"] = s.area30To40;
    py::dict criteria;
    criteria["area_0_30"] = criterionDict(s.area0To30Criterion);
    criteria["area_0_40"] = criterionDict(s.area0To40Criterion);
    criteria["area_30_40"] = criterionDict(s.area30To40Criterion);
    criteria["max_gz_beyond_30"] = criterionDict(s.maxGzBeyond30Criterion);
    criteria["angle_of_max_gz"] = criterionDict(s.angleOfMaxGzCriterion);
    criteria["initial_gm"] = criterionDict(s.initialGmCriterion);
    out["criteria"] = criteria;
    out["criteria_met"] = s.criteriaMet;
    return out;
}

// The check's figures under the keys of dravelin-calc's JSON, in its order,
// each read from the core's tables of the check's quantities: a quantity
// added there is here too.
py::dict checkDict(const check::DesignCheckResult& r)
{
    py::dict sea;
    for (const check::SeaQuantity& q : check::seaQuantities())
        sea[q.key] = q.value(r.sea);
    py::dict out;
    out["damping_ratio"] = figure(r.dampingRatio);
    out["heading"] = r.motionChoices.heading;
    out["roll_damping"] = r.motionChoices.rollDamping;
    out["roll_radius"] = r.motionChoices.rollRadius;
    out["sea"] = sea;
    for (const check::Condition condition : {check::Condition::Ballast, check::Condition::Loaded}) {
        const check::ConditionCheck& c = check::conditionOf(r, condition);
        py::dict figures;
        for (const check::CheckQuantity& q : check::checkQuantities())
            figures[q.key] = q.isFigure() ? figure(q.value(c)) : py::object(py::bool_(q.holds(c)));
        for (const check::CheckQuantity& q : check::stabilityQuantities())
            if (!q.nestedInJson)
                figures[q.key] = figure(q.value(c));
        figures["stability"] = intactStabilityOf(c);
        // The points on the hull, the bow first; None for a point's figures
        // where it has no motion.
        py::list points;
        for (const check::ConditionCheck::Point& p : c.points) {
            const auto of = [&p](auto read) {
                return p.response ? py::object(py::float_(read(*p.response))) : py::object(py::none());
            };
            py::dict point;
            point["name"] = p.point.name;
            point["x"] = p.point.x;
            point["y"] = p.point.y;
            point["z"] = p.point.z;
            point["significant_vertical_motion"] =
                of([](const check::PointResponse& x) { return x.motion.significantAmplitude; });
            point["significant_vertical_acceleration"] =
                of([](const check::PointResponse& x) { return x.acceleration.significantAmplitude; });
            point["max_vertical_acceleration_3h"] =
                of([](const check::PointResponse& x) { return x.acceleration.largestInStorm; });
            point["significant_relative_motion"] =
                of([](const check::PointResponse& x) { return x.relative.significantAmplitude; });
            point["green_water_per_hour"] = of([](const check::PointResponse& x) { return x.greenWaterPerHour; });
            points.append(point);
        }
        figures["points"] = points;
        out[py::str(std::string(check::conditionKey(condition)))] = figures;
    }
    py::dict tanks;
    tanks["double_bottom"] = r.tanks.doubleBottom;
    tanks["double_side"] = r.tanks.doubleSide;
    tanks["cargo_block_fraction"] = figure(r.tanks.cargoBlockFraction);
    tanks["tanks_across"] = r.tanks.tanksAcross;
    tanks["topsides_vcg"] = r.topsidesVcg;
    out["tanks"] = tanks;
    if (r.strength) {
        py::dict strength;
        for (const check::StrengthQuantity& q : check::strengthQuantities())
            strength[q.key] = q.value(*r.strength);
        out["strength"] = strength;
    } else {
        out["strength"] = py::none();
    }
    if (r.site) {
        // sea_states counts the sea states that occur, those the figures are of.
        py::dict site;
        site["sea_states"] = r.site->occurringSeaStates;
        site["gamma"] = r.site->settings.peakedness;
        site["heave_limit"] = r.site->settings.heaveLimit;
        site["years"] = r.site->settings.years;
        for (const check::Condition condition : {check::Condition::Ballast, check::Condition::Loaded}) {
            py::dict figures;
            const check::SiteCondition& c = check::siteConditionOf(*r.site, condition);
            for (const check::SiteQuantity& q : check::siteQuantities())
                figures[q.key] = q.value(c);
            // As the JSON has them: each limit's share in order, each point's
            // long-term acceleration by name; None for a heave-only site.
            figures["operability_by_limit"] = py::none();
            figures["long_term_acceleration"] = py::none();
            if (c.withMotions) {
                py::list limits;
                for (const check::SiteCondition::LimitShare& limit : c.operabilityByLimit) {
                    py::dict share;
                    share["limit"] = limit.limit;
                    share["share"] = limit.share;
                    limits.append(share);
                }
                py::dict accelerations;
                for (const check::SiteCondition::PointFigure& point : c.longTermAcceleration)
                    accelerations[py::str(point.point)] = point.value;
                figures["operability_by_limit"] = limits;
                figures["long_term_acceleration"] = accelerations;
            }
            site[py::str(std::string(check::conditionKey(condition)))] = figures;
        }
        out["site"] = site;
    }
    // The heave check's notes, then those of stability, pitch and strength.
    py::list notes;
    for (const auto* list : {&r.notes, &r.hullNotes})
        for (const std::string& note : *list)
            notes.append(py::str(note));
    out["notes"] = notes;
    return out;
}

py::object checkFigures(const Press& press, double dampingRatio, const py::object& scatter, const py::dict& values)
{
    const check::CheckChoices choices = checkChoices(scatter, values);
    std::optional<check::DesignCheckOutcome> outcome;
    {
        py::gil_scoped_release released;
        outcome = checkPress(press, dampingRatio, choices);
    }
    if (!outcome)
        return py::none();
    if (!outcome->result)
        return errorTuple(outcome->error);
    return checkDict(*outcome->result);
}

py::array_t<double> arrayOf(const std::vector<double>& values)
{
    py::array_t<double> out(static_cast<py::ssize_t>(values.size()));
    std::copy(values.begin(), values.end(), out.mutable_data());
    return out;
}

// Every sea state of the site, one array a column: the cell's Hs and Tp,
// its occurrence and each condition's heave in it.
py::dict seaStatesOf(const check::SiteCheck& site)
{
    const std::vector<check::SiteSeaState>& states = site.seaStates;
    const auto column = [&states](auto value) {
        py::array_t<double> out(static_cast<py::ssize_t>(states.size()));
        double* data = out.mutable_data();
        for (std::size_t i = 0; i < states.size(); ++i)
            data[i] = value(states[i]);
        return out;
    };
    py::dict out;
    out["hs"] = column([](const check::SiteSeaState& s) { return s.significantWaveHeight; });
    out["tp"] = column([](const check::SiteSeaState& s) { return s.peakPeriod; });
    out["occurrence"] = column([](const check::SiteSeaState& s) { return s.occurrence; });
    for (const check::Condition condition : {check::Condition::Ballast, check::Condition::Loaded}) {
        const std::string key(check::conditionKey(condition));
        const auto of = [condition](const check::SiteSeaState& s) -> const check::SiteResponse& {
            return condition == check::Condition::Ballast ? s.ballast : s.loaded;
        };
        out[py::str(key + "_significant_heave")] =
            column([&of](const check::SiteSeaState& s) { return of(s).significantHeave; });
        out[py::str(key + "_zero_crossing_period")] =
            column([&of](const check::SiteSeaState& s) { return of(s).zeroCrossingPeriod; });
        out[py::str(key + "_max_heave_3h")] = column([&of](const check::SiteSeaState& s) { return of(s).maxHeave3h; });
    }
    return out;
}

// Each condition's roll RAO (deg/m) and roll response spectrum (deg^2 s) at
// the frequencies and in the sea of the heave curves, formed by the check's
// motions at its heading as the heave and pitch curves are, so that the
// three share one axis; NaN for a condition without roll (GM_fluid <= 0),
// 0 where the heading sets up no roll moment (head and following seas).
struct RollColumns {
    std::vector<double> ballastRao, loadedRao, ballastResponse, loadedResponse;
};

RollColumns rollColumnsOf(const check::DesignCheckInputs& inputs, const check::DesignCheckResult& result,
                          const check::CheckCurves& heave)
{
    const check::WaveHeading heading = check::waveHeading(inputs.motions.heading);
    const check::MotionCondition ballast = check::motionConditionOf(result.ballast, inputs);
    const check::MotionCondition loaded = check::motionConditionOf(result.loaded, inputs);
    RollColumns columns;
    const std::size_t count = heave.frequency.size();
    for (std::vector<double>* column :
         {&columns.ballastRao, &columns.loadedRao, &columns.ballastResponse, &columns.loadedResponse})
        column->reserve(count);
    const auto sample = [&heading](const check::MotionCondition& condition, double w, double sea,
                                   std::vector<double>& rao, std::vector<double>& response) {
        if (!condition.roll) {
            rao.push_back(std::numeric_limits<double>::quiet_NaN());
            response.push_back(std::numeric_limits<double>::quiet_NaN());
            return;
        }
        const double degrees = check::raosAt(condition, heading, w).roll.value_or(0.0) * check::kDegreesPerRadian;
        rao.push_back(degrees);
        response.push_back(degrees * degrees * sea);
    };
    for (std::size_t i = 0; i < count; ++i) {
        const double w = heave.frequency[i];
        const double sea = heave.waveSpectrum[i];
        sample(ballast, w, sea, columns.ballastRao, columns.ballastResponse);
        sample(loaded, w, sea, columns.loadedRao, columns.loadedResponse);
    }
    return columns;
}

// The check's curves on one frequency axis over its whole sea, as the check
// window draws them (200 points per rad/s), with the site's sea states; an
// error tuple where the check stops, None for a press that stopped.
py::object checkCurvesOf(const Press& press, double dampingRatio, const py::object& scatter, const py::dict& values)
{
    const check::CheckChoices choices = checkChoices(scatter, values);
    std::optional<check::DesignCheckOutcome> outcome;
    std::optional<check::DesignCheckInputs> inputs;
    check::CheckCurves heave;
    check::PitchCurves pitch;
    RollColumns roll;
    {
        py::gil_scoped_release released;
        outcome = checkPress(press, dampingRatio, choices);
        if (outcome && outcome->result) {
            inputs = check::designCheckInputs(press.outcome.design, press.inputs, press.numbers, dampingRatio);
            if (inputs) {
                check::applyCheckChoices(*inputs, choices);
                const double band = check::seaBandTop(*inputs);
                const int points = static_cast<int>(std::lround(band * 200.0));
                heave = check::checkCurves(*inputs, *outcome->result, band, points);
                pitch = check::pitchCurves(*inputs, *outcome->result, band, points);
                roll = rollColumnsOf(*inputs, *outcome->result, heave);
            }
        }
    }
    if (!outcome)
        return py::none();
    if (!outcome->result)
        return errorTuple(outcome->error);
    if (!inputs)
        return py::none();
    py::dict out;
    out["omega"] = arrayOf(heave.frequency);
    out["sea"] = arrayOf(heave.waveSpectrum);
    out["ballast_heave_rao"] = arrayOf(heave.ballastRao);
    out["loaded_heave_rao"] = arrayOf(heave.loadedRao);
    out["ballast_heave_response"] = arrayOf(heave.ballastResponse);
    out["loaded_heave_response"] = arrayOf(heave.loadedResponse);
    out["ballast_pitch_rao"] = arrayOf(pitch.ballastRao);
    out["loaded_pitch_rao"] = arrayOf(pitch.loadedRao);
    out["ballast_pitch_response"] = arrayOf(pitch.ballastResponse);
    out["loaded_pitch_response"] = arrayOf(pitch.loadedResponse);
    out["pitch_omega"] = arrayOf(pitch.frequency);
    out["ballast_roll_rao"] = arrayOf(roll.ballastRao);
    out["loaded_roll_rao"] = arrayOf(roll.loadedRao);
    out["ballast_roll_response"] = arrayOf(roll.ballastResponse);
    out["loaded_roll_response"] = arrayOf(roll.loadedResponse);
    out["sea_states"] = outcome->result->site ? py::object(seaStatesOf(*outcome->result->site)) : py::none();
    return out;
}

} // namespace

check::CheckChoices checkChoices(const py::object& scatter, const py::dict& values)
{
    check::CheckSettings settings;
    const NumberText numbers;
    for (const check::CheckOptionRow& row : check::checkOptions()) {
        const py::str keyword(row.keyword.data(), row.keyword.size());
        if (!values.contains(keyword))
            continue;
        if (row.kind == check::CheckOptionKind::Text) {
            // Read before, by check_text_problem: a problem here is a fault.
            for (const std::string& text : values[keyword].cast<std::vector<std::string>>())
                if (const auto problem =
                        check::applyCheckText(row, text, text, numbers, check::OptionNaming::Keyword, settings))
                    throw std::invalid_argument(*problem);
            continue;
        }
        check::applyCheckOption(row, values[keyword].cast<double>(), settings);
    }
    if (!scatter.is_none())
        settings.choices.scatter = scatter.cast<const Scatter&>().diagram;
    return settings.choices;
}

void registerCheck(py::module_& m)
{
    py::reinterpret_borrow<py::class_<Press>>(m.attr("Press"))
        .def("check", &checkFigures, py::arg("damping"), py::arg("scatter"), py::arg("values"))
        .def("check_curves", &checkCurvesOf, py::arg("damping"), py::arg("scatter"), py::arg("values"));

    py::class_<Scatter>(m, "Scatter").def_property_readonly("sea_states", [](const Scatter& s) {
        return s.diagram->seaStates();
    });
    // Bytes both: a file's text as it was, a name as the system spells it.
    m.def("read_scatter_text", [](const py::bytes& text) { return scatterOf(readScatterText(std::string(text))); });
    m.def("read_scatter_path", [](const py::bytes& path) { return scatterOf(readScatterPath(std::string(path))); });
    // What is wrong with a site's gamma, heave limit and design life, in the
    // core's words, or None.
    m.def("site_settings_error", [](double gamma, double heaveLimit, double years) {
        return check::siteSettingsError(check::SiteSettings{gamma, heaveLimit, years});
    });
}

} // namespace dravelin::python
