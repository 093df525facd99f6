#pragma once

#include "core/numeric/NumberText.h"
#include "core/study/StudyEvaluation.h"

#include <QObject>
#include <QString>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>

namespace dravelin {

// Runs one study at a time off the window thread and hands the whole result
// back on it. The worker thread touches no window and no QObject: it posts
// its outcome to the runner through a mailbox that the runner closes when it
// is deleted, so a thread that ends after its runner posts nothing.
//
// A new start() or a cancel() stops the running study without waiting for
// it: the old job's cancel flag is raised and its thread, detached, stops
// within one design and posts an outcome that names an old job and is
// dropped. So typing and Cancel never wait for a study's thread, however
// much its designs cost; only the runner's destructor waits for its
// cancelled threads to end. Only complete studies reach finished().
//
// The CSV of a study is saved the same way, on a thread of its own: it is
// written again from the rows on the core's engine, and the window stays
// responsive while it is.
class StudyRunner : public QObject {
    Q_OBJECT

  public:
    explicit StudyRunner(NumberText numbers, QObject* parent = nullptr);
    ~StudyRunner() override;

    // Starts `plan` on `threads` workers (0: one per core), cancelling the
    // study running.
    void start(StudyPlan plan, unsigned threads = 0);
    // Stops the running study; cancelled() follows at once, without
    // waiting for the study's thread to end.
    void cancel();
    // Stops the running study quietly: nothing follows, as for a study
    // superseded by start().
    void abandon() { retire(); }

    bool running() const { return job_ != nullptr; }

    // Writes the CSV of arrangement `variant` of `result` to `path` (the
    // bytes studyCsv gives, renamed over the file once whole) on `threads`
    // workers (0: one per core), off the window thread; csvSaved() follows.
    // A save still running when the runner goes is finished first: the
    // destructor waits for it, so a window closed while it saves loses no
    // file.
    void saveCsv(std::shared_ptr<const StudyResult> result, const ArrangementRow& variant, const QString& path,
                 unsigned threads = 0);
    // How many saves have not yet said how they went.
    int savesRunning() const { return saves_; }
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
    // A save has ended: `error` says why the file could not be written,
    // empty once it is.
    void csvSaved(const QString& path, const QString& error);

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
    // What a thread hands back, called on the window thread with the runner.
    using Delivery = std::function<void(StudyRunner&)>;
    // Runs `work` on a detached thread counted in the mailbox; what it
    // returns is posted to the runner, if the runner still lives.
    void runOffWindowThread(std::function<Delivery()> work);
    void retire();
    void deliver(std::uint64_t number, std::shared_ptr<const StudyResult> result, const QString& failure);

    NumberText numbers_;
    std::shared_ptr<Mailbox> mailbox_;
    std::shared_ptr<Job> job_;
    std::uint64_t started_ = 0;
    int saves_ = 0;
};

} // namespace dravelin
