#pragma once

#include "core/numeric/CY.h"
#include "core/numeric/Double.h"

namespace dravelin {

// The steel weight of the hull in tonnes, from the principal dimensions
// L = LBP, B = Beam, D = MD1 and T = MDD1 (all as held):
//   E   = ((L (x) (T (+) B) (+) [[(0.85 x L) x (D (-) T)]]) (+) [[0.85 x (L (x) D)]]) (+) [[0.75 x 225]]
//   Cb' = [[0.7 + ((1 - 0.7) x (0.8 x (D (-) T))) / (T (x) 3)]]
//   W0  = [[0.032 x E ^ 1.36]]
//   WS  = W0 x (1 + 0.5 x (Cb' (-) [[0.7]]))
// where (+), (-), (x) are CY operations and [[ ]] rounds to CY. WS stays a
// double: it is shown and added as it is, never held at four decimals.
// A draught of 0 (a capacity of 0) divides 0 by 0: DivisionByZero.
Double steelWeight(CY L, CY B, CY D, CY T);

// The lightship weight in tonnes: ballast and steel, rounded together to CY,
// then the payload: [[(BC2 x 1.025) + WS]] (+) Pay.
CY lightshipWeight(CY BC2, Double WS, CY Pay);

// The oil cargo in tonnes: (((OSC (x) 1000) x 0.87) x 0.159) / 1000, a double;
// 0.159 m^3 a barrel and 0.87 t/m^3 of crude.
Double cargoWeight(CY OSC);

// The lightship draft in metres: [[w / ((LBP (x) Beam) x 1.025)]] with w the
// lightship weight.
CY lightshipDraft(CY LBP, CY Beam, CY BC2, Double WS, CY Pay);

// The loaded draft in metres: steel, payload and cargo, no ballast:
// [[((WS (+) Pay) (+) cargo) / ((LBP (x) Beam) x 1.025)]], where each mixed sum
// rounds its double operand to CY first.
CY loadedDraft(CY LBP, CY Beam, Double WS, CY Pay, CY OSC);

} // namespace dravelin
