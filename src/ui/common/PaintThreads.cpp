/*
 * Limits Qt's global thread pool to a single worker thread.
 */
#include "ui/common/PaintThreads.h"

#include <QThreadPool>

namespace dravelin {

void paintWithOnePoolThread()
{
    QThreadPool::globalInstance()->setMaxThreadCount(1);
}

} // namespace dravelin
