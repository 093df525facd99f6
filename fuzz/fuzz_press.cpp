// A whole press of a variant button on three arbitrary input texts, as the
// main window runs it: the numeric test of the capacity, the payload and the
// wave height in that order, then the spectrum, then the results window's
// load. Every press must end in exactly one of three ways:
//   - "Not a Number!" for the first input that fails the test, and nothing
//     computed;
//   - a complete design: the spectrum, all 15 fields in load order, both
//     300-point curves, and the bending moment and shear force as
//     magnitudes;
//   - an arithmetic error that names what was being computed, with the
//     fields complete before it and no curve that did not complete.
//
// Input: one selector byte (variant = byte % 3 for 40, 50, 60; separator
// pair = byte / 3 % 3), then capacity, payload and wave height separated by
// '\n' (the wave height takes the rest of the input).

#include "FuzzCheck.h"

#include "core/hull/ArrangementRow.h"
#include "core/hull/LoadSequence.h"
#include "core/numeric/ArithmeticError.h"
#include "core/numeric/Curve.h"
#include "core/numeric/NumberText.h"
#include "core/sea/WaveSpectrum.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

using namespace dravelin;
using dravelin::fuzz::check;
using dravelin::fuzz::kPairs;
using dravelin::fuzz::translate;

namespace {

// The results fields in the order the load fills them, after the cubic
// number's field.
constexpr std::array<std::string_view, 14> kFieldsAfterCubicNumber = {
    "BC1", "BC2", "LBP", "Beam", "MD1", "MDD1", "WS", "Draft", "Draft2", "Th", "txtwn", "txtwnl", "vBM", "vSF",
};
constexpr std::size_t kFieldsBeforeCurves = 13; // the cubic number ... txtwnl

bool startsWith(std::string_view text, std::string_view prefix)
{
    return text.substr(0, prefix.size()) == prefix;
}

void checkCurve(const Curve& curve, const NumberText& numbers, const char* which)
{
    for (std::size_t i = 0; i < Curve::Points; ++i) {
        const std::string& text = curve.texts[i];
        check(numbers.isNumber(text), which, text);
        check(numbers.toCY(text) == curve.values[i], which, text);
    }
}

// Which error is possible: the inputs have passed the numeric test and
// every read-back reads a display text, so no type mismatch can arise.
void checkError(const ArithmeticError& error)
{
    check(error.kind() != ErrorKind::TypeMismatch, "type mismatch after the numeric test passed",
          describe(error, ErrorWording::Diagnostic));
    check(!error.at().empty(), "an arithmetic error that does not say what was computed",
          describe(error, ErrorWording::Diagnostic));
}

// The shown text of a held value is that value in the display format.
std::string expectedText(const Design& design, const NumberText& numbers, std::string_view name)
{
    const HeldValues& h = design.held;
    if (name == "WS")
        return numbers.format(h.WS);
    const std::pair<std::string_view, CY> held[] = {
        {"BC1", h.BC1},
        {"BC2", h.BC2},
        {"LBP", h.LBP},
        {"Beam", h.Beam},
        {"MD1", h.MD1},
        {"MDD1", h.MDD1},
        {"Draft", h.Draft},
        {"Draft2", h.Draft2},
        {"Th", h.Th},
        {"txtwn", h.naturalFrequency},
        {"txtwnl", h.loadedNaturalFrequency},
        {"vBM", h.bendingMoment},
        {"vSF", h.shearForce},
    };
    for (const auto& [field, value] : held)
        if (field == name)
            return numbers.format(value);
    return numbers.format(h.CN); // the cubic number's field
}

void checkDesign(const Design& design, const ArrangementRow& variant, const NumberText& numbers)
{
    check(design.arrangementRow == &variant, "the design names another variant");

    // The fields complete so far, in load order, each showing its held value.
    check(design.fields.size() <= 1 + kFieldsAfterCubicNumber.size(), "more than 15 fields");
    for (std::size_t i = 0; i < design.fields.size(); ++i) {
        const ShownField& field = design.fields[i];
        const std::string_view expected = i == 0 ? variant.cubicField : kFieldsAfterCubicNumber[i - 1];
        check(field.name == expected, "a field out of load order", field.name);
        check(numbers.isNumber(field.text), "a field text that is not a number", field.text);
        check(field.text == expectedText(design, numbers, field.name), "a field does not show its held value",
              field.text);
    }
    if (design.force)
        checkCurve(*design.force, numbers, "a force point text does not read back as its value");
    if (design.heave)
        checkCurve(*design.heave, numbers, "a heave point text does not read back as its value");

    const std::size_t shown = design.fields.size();
    if (design.complete()) {
        check(shown == 15, "a complete design without all 15 fields");
        check(design.force && design.heave, "a complete design without both curves");
        check(design.fields[13].text.find('-') == std::string::npos, "vBM shows a minus sign", design.fields[13].text);
        check(design.fields[14].text.find('-') == std::string::npos, "vSF shows a minus sign", design.fields[14].text);
        return;
    }

    const ArithmeticError& error = *design.error;
    checkError(error);
    check(shown < 15, "an error after all 15 fields", describe(error, ErrorWording::Diagnostic));
    // Where the load stopped decides which curves it completed.
    if (shown < kFieldsBeforeCurves) {
        check(!design.force && !design.heave, "a curve before the fields it depends on",
              describe(error, ErrorWording::Diagnostic));
    } else if (shown == kFieldsBeforeCurves) {
        if (!design.force) {
            check(!design.heave, "a heave curve without the force curve", describe(error, ErrorWording::Diagnostic));
            check(startsWith(error.at(), "the heave exciting force at point "), "a force error named otherwise",
                  describe(error, ErrorWording::Diagnostic));
        } else if (!design.heave) {
            check(startsWith(error.at(), "the heave amplitude at point "), "a heave error named otherwise",
                  describe(error, ErrorWording::Diagnostic));
        } else {
            check(error.at() == "the bending moment", "a bending moment error named otherwise",
                  describe(error, ErrorWording::Diagnostic));
        }
    } else {
        check(design.force && design.heave, "strength fields without both curves",
              describe(error, ErrorWording::Diagnostic));
        check(error.at() == "the shear force", "a shear force error named otherwise",
              describe(error, ErrorWording::Diagnostic));
    }
}

// A load that is handed a text the numeric test rejects fails at once on
// reading its inputs and shows nothing. The window never lets this happen,
// but the load must not depend on it.
void checkLoadOnBadInputs(const ArrangementRow& variant, const DesignInputs& inputs, const NumberText& numbers)
{
    const Design design = runLoadSequence(variant, inputs, numbers);
    check(!design.complete(), "a load on a non-number completed");
    const ArithmeticError& error = *design.error;
    check(error.kind() == ErrorKind::TypeMismatch || error.kind() == ErrorKind::Overflow,
          "a load on a non-number failed with neither type mismatch nor overflow",
          describe(error, ErrorWording::Diagnostic));
    check(error.at() == "the payload" || error.at() == "the capacity" || error.at() == "the wave height",
          "a load on a non-number failed past its inputs", describe(error, ErrorWording::Diagnostic));
    check(design.fields.empty() && !design.force && !design.heave, "a load on a non-number showed something");
}

// The regional separators change how numbers are written, never what is
// computed: the same inputs written for another pair give the same design,
// field for field in that pair's writing.
void checkSameDesignUnder(const Separators& pair, const ArrangementRow& variant, const DesignInputs& english,
                          const Design& expected)
{
    const auto capacity = translate(english.capacity, pair);
    const auto payload = translate(english.payload, pair);
    const auto waveHeight = translate(english.waveHeight, pair);
    if (!capacity || !payload || !waveHeight)
        return;
    const NumberText numbers(pair);
    const Design design = runLoadSequence(variant, {*capacity, *payload, *waveHeight}, numbers);
    check(design.fields.size() == expected.fields.size(), "another separator pair reaches other fields");
    for (std::size_t i = 0; i < design.fields.size(); ++i)
        check(design.fields[i].text == translate(expected.fields[i].text, pair),
              "another separator pair shows other figures", design.fields[i].text);
    check(design.error.has_value() == expected.error.has_value(), "another separator pair fails otherwise");
    if (design.error)
        check(design.error->kind() == expected.error->kind() && design.error->at() == expected.error->at(),
              "another separator pair fails with another error", describe(*design.error));
    check(design.force.has_value() == expected.force.has_value() &&
              (!design.force || design.force->values == expected.force->values),
          "another separator pair gives another force curve");
    check(design.heave.has_value() == expected.heave.has_value() &&
              (!design.heave || design.heave->values == expected.heave->values),
          "another separator pair gives another heave curve");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const ArrangementRow& variant = arrangementRows()[data[0] % 3];
    const NumberText numbers(kPairs[(data[0] / 3) % 3]);

    std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
    std::array<std::string, 3> texts; // capacity, payload, wave height
    for (std::size_t i = 0; i < 2; ++i) {
        const std::size_t end = rest.find('\n');
        texts[i] = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
    }
    texts[2] = rest;
    const DesignInputs inputs{texts[0], texts[1], texts[2]};

    // The numeric test, in the window's order: the first failing input is
    // reported as "Not a Number!" and nothing is computed.
    for (const std::string& text : texts) {
        if (!numbers.isNumber(text)) {
            checkLoadOnBadInputs(variant, inputs, numbers);
            if (!numbers.isNumber(inputs.waveHeight)) {
                const SpectrumOutcome spectrum = computeWaveSpectrum(inputs.waveHeight, numbers);
                check(!spectrum.curve && spectrum.error && spectrum.error->kind() == ErrorKind::TypeMismatch,
                      "a spectrum of a non-number did not fail with a type mismatch", inputs.waveHeight);
            }
            return 0;
        }
    }

    // The spectrum runs first; if it fails, the press ends there.
    const SpectrumOutcome spectrum = computeWaveSpectrum(inputs.waveHeight, numbers);
    check(spectrum.curve.has_value() != spectrum.error.has_value(), "a spectrum both complete and failed, or neither");
    if (spectrum.error) {
        checkError(*spectrum.error);
        check(startsWith(spectrum.error->at(), "the spectrum at point "), "a spectrum error named otherwise",
              describe(*spectrum.error));
        return 0;
    }
    checkCurve(*spectrum.curve, numbers, "a spectrum point text does not read back as its value");

    const Design design = runLoadSequence(variant, inputs, numbers);
    checkDesign(design, variant, numbers);
    if (numbers.separators() == kPairs[0]) {
        checkSameDesignUnder(kPairs[1], variant, inputs, design);
        checkSameDesignUnder(kPairs[2], variant, inputs, design);
    }
    return 0;
}
