#pragma once

#include <QCoroTask>
#include <exception>
#include <memory>
#include <optional>
#include <string>

// The outcome of a coroutine left running while the test drives the server.
template <class T> struct Watched {
    bool finished = false;
    std::optional<T> value;
    std::optional<std::string> error; // what() of the exception that ended it

    bool failed() const { return finished && error.has_value(); }
    bool succeeded() const { return finished && !error.has_value(); }
};

// The value of a watched coroutine that returns nothing.
struct Done { };

namespace watched {

template <class T> QCoro::Task<> settle(QCoro::Task<T> task, std::shared_ptr<Watched<T>> state)
{
    try {
        state->value = co_await std::move(task);
    } catch (const std::exception& error) {
        state->error = error.what();
    }
    state->finished = true;
}

inline QCoro::Task<> settle(QCoro::Task<void> task, std::shared_ptr<Watched<Done>> state)
{
    try {
        co_await std::move(task);
        state->value = Done {};
    } catch (const std::exception& error) {
        state->error = error.what();
    }
    state->finished = true;
}

} // namespace watched

// Starts `task` and returns where its outcome will be once it ends.
template <class T> std::shared_ptr<Watched<T>> watch(QCoro::Task<T> task)
{
    auto state = std::make_shared<Watched<T>>();
    watched::settle(std::move(task), state);
    return state;
}

inline std::shared_ptr<Watched<Done>> watch(QCoro::Task<void> task)
{
    auto state = std::make_shared<Watched<Done>>();
    watched::settle(std::move(task), state);
    return state;
}
