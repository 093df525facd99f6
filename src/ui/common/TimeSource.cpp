/*
 * Holds one system clock, built on first use and shared.
 */
#include "ui/common/TimeSource.h"

namespace dravelin {

const SystemTimeSource& SystemTimeSource::instance()
{
    static const SystemTimeSource source;
    return source;
}

} // namespace dravelin
