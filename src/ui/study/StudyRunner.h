#pragma once

#include "core/numeric/NumberText.h"
#include "core/study/StudyEvaluation.h"

#include <QObject>
#include <QString>

#include <atomic>
#include <cstdint>
#include <memory>
#include <thread>
#include <vector>

namespace dravelin {

// Runs one study at a time off the window thread and hands the whole result
// back on it. The worker thread touches no window and no QObject but this
// one's event queue: it posts its outcome to the runner, which lives on the
// window thread and outlives the thread (its destructor cancels and joins).
//
// A new start() cancels the running study without waiting for it: the old
// job is set aside with its cancel flag raised, its thread stops within one
// design and posts, and that post, naming an old job, only joins the ended
// thread and frees the job. So typing never waits for a study; the outcome
// of a cancelled or superseded study is never delivered, and only complete
// studies reach finished().
class StudyRunner : public QObject {
    Q_OBJECT

  public:
    explicit StudyRunner(NumberText numbers, QObject* parent = nullptr);
    ~StudyRunner() override;

    // Starts `plan` on `threads` workers (0: one per core), cancelling the
    // study running.
    void start(StudyPlan plan, unsigned threads = 0);
    // Stops the running study; cancelled() follows once it has stopped.
    void cancel();
    // Stops the running study quietly: nothing follows, as for a study
    // superseded by start().
    void abandon() { retire(); }

    bool running() const { return job_ != nullptr; }
    // Rows finished and rows in all of the running study.
    std::uint64_t rowsDone() const;
    std::uint64_t rowsTotal() const;

  signals:
    void finished(std::shared_ptr<const StudyResult> result);
    void cancelled();
    // The study could not be completed (out of memory).
    void failed(const QString& reason);

  private:
    struct Job {
        std::atomic<bool> cancel{false};
        std::atomic<std::uint64_t> done{0};
        std::uint64_t total = 0;
        std::uint64_t number = 0; // which start() made it
        std::thread thread;
    };
    void retire();
    void deliver(std::uint64_t number, std::shared_ptr<const StudyResult> result, const QString& failure);

    NumberText numbers_;
    std::unique_ptr<Job> job_;
    std::vector<std::unique_ptr<Job>> retired_; // cancelled, their threads ending
    std::uint64_t started_ = 0;
};

} // namespace dravelin
