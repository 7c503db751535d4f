#pragma once

#include "base/OffThread.h"
#include "jobs/Job.h"

#include <QObject>
#include <QThreadPool>

#include <functional>
#include <memory>

// Carries what blocking work reports from the pool's thread to its job, queued. It outlives the job
// when the window goes first: its signals then reach no one.
class WorkRelay : public QObject
{
    Q_OBJECT

signals:
    void statusLine(const QString &line);
    void progress(qint64 done, qint64 total);
    void cancellable(bool now);
};

// What blocking work may report while it runs. Progress is passed on only when it moved by a
// thousandth, so that a merge of many files does not flood the window.
class WorkReport
{
public:
    explicit WorkReport(WorkRelay *relay) : relay(relay) { }

    void statusLine(const QString &line) { emit relay->statusLine(line); }
    void progress(qint64 done, qint64 total);
    // Whether a Cancel stops the work from here on (Job::setCancellable).
    void cancellable(bool now) { emit relay->cancellable(now); }

private:
    WorkRelay *relay;
    qint64 lastShown = -1;
};

// A deleter that deletes on the thread pool: taking a large file or folder off the disk would hold
// the window's thread.
struct DeleteOffThread
{
    template<typename T> void operator()(T *object) const
    {
        QThreadPool::globalInstance()->start([object] { delete object; });
    }
};

// Runs work on the thread pool, then `then` with its result on the job's thread, unless the job
// has gone by then. What work reports reaches the job before `then` runs.
template<typename Result>
void runOffThread(Job *job, std::function<Result(WorkReport &)> work,
                  std::function<void(const Result &)> then)
{
    auto relay = std::make_shared<WorkRelay>();
    QObject::connect(relay.get(), &WorkRelay::statusLine, job, &Job::statusLine);
    QObject::connect(relay.get(), &WorkRelay::progress, job, &Job::progress);
    QObject::connect(relay.get(), &WorkRelay::cancellable, job, &Job::setCancellable);
    runOffThreadFor<Result>(
        job,
        [relay, work] {
            WorkReport report(relay.get());
            return work(report);
        },
        then);
}
