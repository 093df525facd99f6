#pragma once

#include "core/numeric/NumberText.h"
#include "core/study/StudyEvaluation.h"

#include <QObject>
#include <QString>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>

namespace dravelin {

// Runs one study at a time off the window thread and hands the whole result
// back on it. The worker thread touches no window and no QObject: it posts
// its outcome to the runner through a mailbox that the runner closes when it
// is deleted, so a thread that ends after its runner posts nothing.
//
// A new start() cancels the running study without waiting for it: the old
// job's cancel flag is raised and its thread, detached, stops within one
// design and posts an outcome that names an old job and is dropped. So
// typing never waits for a study's thread; only the runner's destructor
// waits for its cancelled threads to end. Only complete studies reach
// finished().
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
    // Whether every study thread this runner started, cancelled ones
    // included, has ended: what they post is then in the event queue.
    bool threadsEnded() const { return mailbox_->running == 0; }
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
    };
    // Where the threads post: the runner while it lives, and how many of its
    // threads have not yet ended.
    struct Mailbox {
        std::mutex mutex;
        std::condition_variable ended;
        StudyRunner* runner = nullptr;
        std::atomic<int> running{0};
    };
    void retire();
    void deliver(std::uint64_t number, std::shared_ptr<const StudyResult> result, const QString& failure);

    NumberText numbers_;
    std::shared_ptr<Mailbox> mailbox_;
    std::shared_ptr<Job> job_;
    std::uint64_t started_ = 0;
};

} // namespace dravelin
