#pragma once

#include <QObject>
#include <QThreadPool>

#include <functional>
#include <memory>
#include <optional>

// Tells the thread of the context that work on the pool is done. It outlives the context when the
// context goes first: its signal then reaches no one.
class OffThreadRelay : public QObject
{
    Q_OBJECT

signals:
    void done();
};

// Runs work on the thread pool, then `then` with its result on the context's thread, unless the
// context has gone by then. What the work posted to that thread meanwhile arrives first.
template<typename Result>
void runOffThreadFor(QObject *context, std::function<Result()> work,
                     std::function<void(const Result &)> then)
{
    auto relay = std::make_shared<OffThreadRelay>();
    auto result = std::make_shared<std::optional<Result>>();
    QObject::connect(relay.get(), &OffThreadRelay::done, context,
                     [result, then] { then(**result); });
    QThreadPool::globalInstance()->start([relay, result, work] {
        *result = work();
        emit relay->done();
    });
}
