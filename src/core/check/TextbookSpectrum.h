#pragma once

namespace dravelin::check {

// The Pierson-Moskowitz spectrum of the design check, in its textbook
// significant-wave-height form (the charted spectrum of a press keeps its
// own constant and whole-metre height; see core/sea):
//
//   S(w) = 0.0081 g^2 / w^5 * exp(-3.11 / (Hs^2 w^4))     m^2 s
//
// with Hs as typed, in metres. Its area from 0 to infinity is
// 0.0081 g^2 Hs^2 / (4 * 3.11), so 4 sqrt(m0) = 1.0013 Hs.

// S(w) for w > 0, unchecked: Hs = 0 gives 0 (the exponent is -infinity).
double textbookSpectrum(double waveHeight, double frequency) noexcept;

// Where S peaks, wp = (4 * 3.11 / (5 Hs^2))^(1/4) rad/s, from dS/dw = 0.
// ArithmeticError: DivisionByZero for Hs = 0 (or an Hs^2 that underflows),
// Overflow beyond the double range.
double textbookPeakFrequency(double waveHeight);

} // namespace dravelin::check
