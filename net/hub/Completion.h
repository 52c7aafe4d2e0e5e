#pragma once

#include "net/hub/HubError.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QString>
#include <coroutine>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace hub::detail {

// The value of a completion that carries none.
struct Unit { };

// A one-shot outcome that coroutines co_await: a value, or an error thrown as HubError.
// Settling never resumes a waiter inline: the resumption is queued on the application object,
// so the code that settled it finishes first, and a waiter is resumed even when the object that
// held the completion is gone by then. Copies share one outcome; only the first settle counts.
// A value is moved out to the waiter, so a value completion has one waiter (Unit ones any).
template <class T> class Completion {
    struct State {
        std::optional<T> value;
        std::optional<QString> error;
        std::vector<std::coroutine_handle<>> waiters;
    };

public:
    Completion()
        : _state(std::make_shared<State>())
    {
    }

    bool isSettled() const { return _state->value || _state->error; }

    void resolve(T value)
    {
        if (isSettled())
            return;
        _state->value = std::move(value);
        wake();
    }

    void reject(const QString& error)
    {
        if (isSettled())
            return;
        _state->error = error;
        wake();
    }

    struct Awaiter {
        std::shared_ptr<State> state;

        bool await_ready() const { return state->value || state->error; }
        void await_suspend(std::coroutine_handle<> waiter) { state->waiters.push_back(waiter); }
        T await_resume()
        {
            if (state->error)
                throw HubError(*state->error);
            return std::move(*state->value);
        }
    };

    Awaiter operator co_await() const { return Awaiter { _state }; }

private:
    void wake()
    {
        for (auto waiter : std::exchange(_state->waiters, {})) {
            QMetaObject::invokeMethod(
                QCoreApplication::instance(), [waiter] { waiter.resume(); }, Qt::QueuedConnection);
        }
    }

    std::shared_ptr<State> _state;
};

} // namespace hub::detail
