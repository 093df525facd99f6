#pragma once

#include "numeric/CY.h"
#include "numeric/Double.h"
#include "response/HeaveHull.h"

namespace dravelin {

// The heave amplitude in metres at frequency omega for the exciting force F
// (as heaveExcitingForce gives it):
//   Fk = [[F / 1000]]
//   z  = Fk / (((1.025 x 9.81) x Beam) x LBP)     the static heave of that force
//   H  = [[ |z / (1 - omega / txtwn)| ]]          with the dynamic factor
// Fk is rounded before the division, so H depends on F only to 0.1 kN. The
// magnitude is taken last, so frequencies above txtwn give positive
// amplitudes too. Throws DivisionByZero for txtwn = 0 or where omega equals
// txtwn exactly, Overflow when a CY leaves its range.
CY heaveAmplitude(const HeaveHullDoubles& hull, CY F, Double omega, Double txtwn);
inline CY heaveAmplitude(const HeaveHull& hull, CY F, Double omega, CY txtwn)
{
    return heaveAmplitude(HeaveHullDoubles(hull), F, omega, Double(txtwn));
}

} // namespace dravelin
