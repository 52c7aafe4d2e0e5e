#pragma once

#include <QCoroTask>
#include <QEventLoop>
#include <QTimer>
#include <exception>
#include <memory>
#include <optional>
#include <string>

// Outcome of a coroutine run to its end by runTask.
template <class T> struct TaskOutcome {
    bool finished = false;
    std::optional<T> value;
    std::optional<std::string> error; // what() of the exception that ended it
};

namespace taskrunner {

template <class T> struct TaskState {
    TaskOutcome<T> outcome;
    QEventLoop* loop = nullptr;
};

template <class T> QCoro::Task<> settle(QCoro::Task<T> task, std::shared_ptr<TaskState<T>> state)
{
    try {
        state->outcome.value = co_await std::move(task);
    } catch (const std::exception& error) {
        state->outcome.error = error.what();
    }
    state->outcome.finished = true;
    if (state->loop)
        state->loop->quit();
}

} // namespace taskrunner

// Runs the event loop until `task` ends or the time is up (then `finished` stays false).
template <class T> TaskOutcome<T> runTask(QCoro::Task<T> task, int timeoutMs = 5000)
{
    auto state = std::make_shared<taskrunner::TaskState<T>>();
    taskrunner::settle(std::move(task), state);
    if (!state->outcome.finished) {
        QEventLoop loop;
        state->loop = &loop;
        QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
        loop.exec();
        state->loop = nullptr;
    }
    return state->outcome;
}
