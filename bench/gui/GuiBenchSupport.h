#pragma once

// Small helpers shared by the scenes of the window benchmarks: measuring
// time, memory and CPU of this process the same way in every program.

#include <vector>

namespace dravelin::bench {

// Runs the event loop for `msecs` milliseconds.
void settle(int msecs);
// CLOCK_MONOTONIC in nanoseconds: comparable between processes.
long long monotonicNanoseconds();
// VmHWM and VmRSS of /proc/self/status, in KiB.
long long peakResidentKib();
long long residentKib();
// User plus system CPU time of this process, in seconds.
double cpuSeconds();
double median(std::vector<double> values);

} // namespace dravelin::bench
