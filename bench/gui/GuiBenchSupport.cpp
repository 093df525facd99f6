/*
 * Readings are taken afresh on each call: memory from the text of /proc/self/status, CPU time from
 * getrusage, wall time from clock_gettime.
 */
#include "GuiBenchSupport.h"

#include <QApplication>
#include <QElapsedTimer>

#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <fstream>
#include <string>

namespace dravelin::bench {

namespace {

// The key includes its colon and must begin the line. stoll skips the blanks after it and stops at
// the unit, so "VmRSS:    5120 kB" gives 5120. Gives -1 if no line matches or the file cannot be
// opened.
long long statusKib(const std::string& key)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(key, 0) == 0)
            return std::stoll(line.substr(key.size()));
    }
    return -1;
}

} // namespace

void settle(int msecs)
{
    QElapsedTimer timer;
    timer.start();
    // The clock can pass msecs between the loop test and this call, so the limit is held at 1 ms
    // or more.
    while (timer.elapsed() < msecs)
        QApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents,
                                    static_cast<int>(std::max<qint64>(1, msecs - timer.elapsed())));
}

long long monotonicNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

long long peakResidentKib()
{
    return statusKib("VmHWM:");
}

long long residentKib()
{
    return statusKib("VmRSS:");
}

double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double median(std::vector<double> values)
{
    if (values.empty())
        return 0.0;
    std::sort(values.begin(), values.end());
    const std::size_t mid = values.size() / 2;
    // For 1, 2, 4, 9 mid is 2, giving (2 + 4) / 2 = 3.
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2.0;
}

} // namespace dravelin::bench
