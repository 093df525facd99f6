#include "ui/study/StudyRunner.h"

#include "ui/common/AtomicFile.h"

#include <QMetaObject>

#include <algorithm>
#include <exception>
#include <thread>

namespace dravelin {

StudyRunner::StudyRunner(NumberText numbers, QObject* parent)
    : QObject(parent)
    , numbers_(std::move(numbers))
    , mailbox_(std::make_shared<Mailbox>())
{
    mailbox_->runner = this;
}

StudyRunner::~StudyRunner()
{
    // Only here does the window thread wait: every study thread stops
    // within one design once cancelled, and a study's rows are given back
    // with the window rather than some time after it. A save asked for is
    // finished, not given up.
    retire();
    std::unique_lock lock(mailbox_->mutex);
    mailbox_->runner = nullptr;
    mailbox_->ended.wait(lock, [this] { return mailbox_->running == 0; });
}

void StudyRunner::retire()
{
    if (!job_)
        return;
    job_->cancel = true;
    // The thread holds the job as long as it runs; what it posts names a
    // job that is no longer this one, and is dropped on arrival.
    job_.reset();
}

void StudyRunner::start(StudyPlan plan, unsigned threads)
{
    retire();
    if (threads == 0)
        threads = std::max(1U, std::thread::hardware_concurrency());
    auto job = std::make_shared<Job>();
    job->total = plan.designs() * plan.arrangements.size();
    job->number = ++started_;
    job_ = job;
    runOffWindowThread([job = std::move(job), plan = std::move(plan), threads, numbers = numbers_] {
        std::shared_ptr<const StudyResult> result;
        QString failure;
        try {
            if (auto evaluated = evaluateStudy(plan, numbers, threads, job->cancel, &job->done))
                result = std::make_shared<const StudyResult>(std::move(*evaluated));
        } catch (const std::exception& error) {
            // Only running out of memory gets here: every arithmetic error
            // is a row's own.
            failure = QString::fromLocal8Bit(error.what());
        }
        return [number = job->number, result = std::move(result), failure](StudyRunner& runner) {
            runner.deliver(number, result, failure);
        };
    });
}

void StudyRunner::runOffWindowThread(std::function<Delivery()> work)
{
    // Counted without the mailbox's lock: a study thread at its low
    // priority may hold that lock when the machine is busy, and the window
    // thread never waits on it but when the runner goes.
    mailbox_->running.fetch_add(1);
    std::thread([mailbox = mailbox_, work = std::move(work)] {
        Delivery delivery = work();
        const std::lock_guard lock(mailbox->mutex);
        // The runner cannot be deleted while the mailbox is locked, and
        // once it is, nothing is posted to it.
        if (StudyRunner* runner = mailbox->runner)
            QMetaObject::invokeMethod(
                runner, [runner, delivery = std::move(delivery)] { delivery(*runner); }, Qt::QueuedConnection);
        mailbox->running.fetch_sub(1);
        mailbox->ended.notify_all();
    }).detach();
}

void StudyRunner::cancel()
{
    if (!job_)
        return;
    const std::uint64_t number = job_->number;
    retire();
    // Said once the caller's handler has returned, as a study's own outcome
    // would be; not at all when another study has been started meanwhile.
    QMetaObject::invokeMethod(
        this,
        [this, number] {
            if (!job_ && started_ == number)
                emit cancelled();
        },
        Qt::QueuedConnection);
}

void StudyRunner::saveCsv(std::shared_ptr<const StudyResult> result, const ArrangementRow& variant, const QString& path,
                          unsigned threads)
{
    if (threads == 0)
        threads = std::max(1U, std::thread::hardware_concurrency());
    ++saves_;
    runOffWindowThread([result = std::move(result), &variant, path, threads, numbers = numbers_] {
        QString error;
        try {
            const std::atomic<bool> never{false};
            const std::string text = studyCsv(result->plan, variant, numbers, threads, never);
            AtomicFile::write(path, QByteArray(text.data(), static_cast<qsizetype>(text.size())), &error);
        } catch (const std::exception& failure) {
            // Only running out of memory gets here.
            error = QString::fromLocal8Bit(failure.what());
        }
        return [path, error](StudyRunner& runner) {
            --runner.saves_;
            emit runner.csvSaved(path, error);
        };
    });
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
    // A superseded job: what it computed is not wanted.
    if (!job_ || job_->number != number)
        return;
    const bool wasCancelled = job_->cancel.load();
    job_.reset();
    if (!failure.isEmpty())
        emit failed(failure);
    else if (result && !wasCancelled)
        emit finished(std::move(result));
    else
        emit cancelled();
}

} // namespace dravelin
