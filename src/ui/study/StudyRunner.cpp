#include "ui/study/StudyRunner.h"

#include <QMetaObject>

#include <algorithm>
#include <exception>

namespace dravelin {

StudyRunner::StudyRunner(NumberText numbers, QObject* parent)
    : QObject(parent)
    , numbers_(std::move(numbers))
{
}

StudyRunner::~StudyRunner()
{
    // Only here does the window thread wait: every thread stops within one
    // design once cancelled, and none may outlive the runner it posts to.
    retire();
    for (const std::unique_ptr<Job>& job : retired_)
        if (job->thread.joinable())
            job->thread.join();
}

void StudyRunner::retire()
{
    if (!job_)
        return;
    job_->cancel = true;
    retired_.push_back(std::move(job_));
}

void StudyRunner::start(StudyPlan plan, unsigned threads)
{
    retire();
    if (threads == 0)
        threads = std::max(1U, std::thread::hardware_concurrency());
    auto job = std::make_unique<Job>();
    job->total = plan.designs() * plan.arrangements.size();
    job->number = ++started_;
    Job* raw = job.get();
    job_ = std::move(job);
    raw->thread = std::thread([this, raw, number = raw->number, plan = std::move(plan), threads, numbers = numbers_] {
        std::shared_ptr<const StudyResult> result;
        QString failure;
        try {
            if (auto evaluated = evaluateStudy(plan, numbers, threads, raw->cancel, &raw->done))
                result = std::make_shared<const StudyResult>(std::move(*evaluated));
        } catch (const std::exception& error) {
            // Only running out of memory gets here: every arithmetic error
            // is a row's own.
            failure = QString::fromLocal8Bit(error.what());
        }
        // The runner outlives this thread, so it can take the post.
        QMetaObject::invokeMethod(
            this, [this, number, result = std::move(result), failure] { deliver(number, result, failure); },
            Qt::QueuedConnection);
    });
}

void StudyRunner::cancel()
{
    if (job_)
        job_->cancel = true;
}

std::uint64_t StudyRunner::rowsDone() const
{
    return job_ ? job_->done.load(std::memory_order_relaxed) : 0;
}

std::uint64_t StudyRunner::rowsTotal() const
{
    return job_ ? job_->total : 0;
}

void StudyRunner::deliver(std::uint64_t number, std::shared_ptr<const StudyResult> result, const QString& failure)
{
    // A superseded job: what it computed is not wanted. Its thread has
    // posted, so it is ending; joining it frees the job.
    if (!job_ || job_->number != number) {
        const auto old = std::find_if(retired_.begin(), retired_.end(),
                                      [number](const std::unique_ptr<Job>& job) { return job->number == number; });
        if (old != retired_.end()) {
            if ((*old)->thread.joinable())
                (*old)->thread.join();
            retired_.erase(old);
        }
        return;
    }
    const bool wasCancelled = job_->cancel.load();
    if (job_->thread.joinable())
        job_->thread.join(); // it has posted, so it is ending
    job_.reset();
    if (!failure.isEmpty())
        emit failed(failure);
    else if (result && !wasCancelled)
        emit finished(std::move(result));
    else
        emit cancelled();
}

} // namespace dravelin
