#pragma once

#include "core/check/CheckOptions.h"

namespace dravelin::test {

// An option for tests to plant in the check's table: a KG of its own name,
// "--planted-kg" / "planted_kg", that needs --tp, with the KG's physics.
inline check::CheckOptionRow plantedKgRow()
{
    check::CheckOptionRow row;
    row.flag = "--planted-kg";
    row.keyword = "planted_kg";
    row.label = "Planted KG (m):";
    row.unit = "m";
    row.valueName = "X";
    row.range = {check::RangeEnd::Open, 0.0, check::RangeEnd::Unbounded, 0.0};
    row.meaning = "a planted KG, m";
    row.needsCheckWords = "{self} belongs to the design check; give {check} too";
    row.needsOneOf = {"tp"};
    row.needsWords = "{self} is planted beside {tp}; give {tp} too";
    row.help = "a planted KG, X > 0 m; needs --tp";
    row.box = {"plantedKg", "Planted KG", 2, 0.0, 0.0, 1.0};
    row.apply = [](double value, double&, check::CheckChoices& choices) { choices.kg = value; };
    return row;
}

} // namespace dravelin::test
