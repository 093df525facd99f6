#pragma once

namespace dravelin::check {

// The free-surface correction of the slack cargo tanks, m. An FPSO loads and
// offloads continually, so every cargo tank that holds liquid is taken as
// slack; the double bottom and the wing ballast tanks are taken as pressed
// full, without free surface. The cargo block of length L_c over the inner
// beam B - 2 w is divided into n_across tanks of breadth (B - 2 w) / n_across,
// so the second moment of their surfaces together is
// n_across L_c ((B - 2 w) / n_across)^3 / 12, and
//
//   FSC = rho_liq L_c (B - 2 w)^3 / (12 n_across^2 displacement)
//   GM_fluid = GM - FSC
//
// rho_liq is the liquid's density (oil 0.87, sea water 1.025 t/m3), the
// displacement in tonnes. The engineer may give the FSC instead (0 switches
// the correction off).

// FSC, m. ArithmeticError: DivisionByZero for n_across or a displacement of
// 0, Overflow beyond the double range.
double freeSurfaceCorrection(double liquidDensity, double cargoBlockLength, double innerBeam, int tanksAcross,
                             double displacement);

// GM_fluid = GM - FSC, m. ArithmeticError: Overflow beyond the double range.
double fluidMetacentricHeight(double solidGm, double freeSurface);

} // namespace dravelin::check
