#pragma once

#include <QString>
#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>

// engine::Task<T>: the coroutine type of every screen flow.
//
// A Task is lazy: it starts when another Task awaits it or when a Flows object spawns it. Every
// Task carries its owner (a scene, a page, a service). Whatever a Task awaits (a child Task, a
// QCoro::Task, a delay, a tween, any awaitable) is wrapped so that when the owner has ended by
// the time the await completes, FlowCancelled is thrown instead of returning: the code after the
// co_await never runs and the stack unwinds normally. A child inherits its parent's owner.
//
// A coroutine lambda must not capture: the captures live in the closure object, which is gone by
// the time a suspended flow resumes. Pass what it needs as parameters (they are copied into the
// frame), or write a member coroutine (its `this` is such a parameter).

namespace engine {

// Thrown into a flow whose owner has ended. Flows ends such a flow silently.
struct FlowCancelled : std::exception {
    const char* what() const noexcept override { return "flow cancelled"; }
};

// The liveness of whoever owns a set of flows, shared with every frame of those flows.
struct FlowOwner {
    bool alive = true;
    QString name;
};
using FlowOwnerPtr = std::shared_ptr<FlowOwner>;

template <typename T = void> class Task;

namespace detail {

template <typename T> struct IsTask : std::false_type {
};
template <typename T> struct IsTask<Task<T>> : std::true_type {
};

template <typename A>
concept HasMemberCoAwait = requires(A&& a)
{
    std::forward<A>(a).operator co_await();
};
template <typename A>
concept HasFreeCoAwait = requires(A&& a)
{
    operator co_await(std::forward<A>(a));
};

// The awaiter of an awaitable, as the language would find it (without await_transform).
template <typename A> decltype(auto) awaiterOf(A&& a)
{
    if constexpr (HasMemberCoAwait<A>)
        return std::forward<A>(a).operator co_await();
    else if constexpr (HasFreeCoAwait<A>)
        return operator co_await(std::forward<A>(a));
    else
        return std::forward<A>(a);
}

// An awaiter of the awaitable's full expression lives as long as the co_await, so a reference
// to it is enough; an awaiter returned by value is kept here.
template <typename R>
using StoredAwaiter = std::conditional_t<std::is_reference_v<R>, std::remove_reference_t<R>&, R>;

// Wraps an awaiter: after it completes, throws FlowCancelled when the owner has ended.
template <typename Inner> class CheckedAwaiter {
public:
    template <typename I>
    CheckedAwaiter(I&& inner, FlowOwner* owner)
        : _inner(keep(inner))
        , _owner(owner)
    {
        if constexpr (requires { _inner.bindOwner(owner); })
            _inner.bindOwner(owner);
    }

    bool await_ready() { return _inner.await_ready(); }

    template <typename P> decltype(auto) await_suspend(std::coroutine_handle<P> handle)
    {
        return _inner.await_suspend(handle);
    }

    decltype(auto) await_resume()
    {
        if (_owner && !_owner->alive)
            throw FlowCancelled();
        return _inner.await_resume();
    }

private:
    // A reference stays one (the awaitable outlives the co_await); a value is moved in.
    template <typename I> static decltype(auto) keep(I& inner)
    {
        if constexpr (std::is_reference_v<Inner>)
            return static_cast<Inner>(inner);
        else
            return std::move(inner);
    }

    Inner _inner;
    FlowOwner* _owner;
};

// Writes the failure of a detached flow to the debug log (FlowCancelled stays silent).
void reportDetachedEnd(
    const FlowOwner* owner, const QString& context, const std::exception_ptr& error) noexcept;

class PromiseBase {
public:
    std::suspend_always initial_suspend() const noexcept { return {}; }

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        template <typename P>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<P> handle) noexcept
        {
            PromiseBase& promise = handle.promise();
            if (promise._detached) {
                reportDetachedEnd(promise._owner.get(), promise._context, promise._exception);
                handle.destroy();
                return std::noop_coroutine();
            }
            if (promise._continuation)
                return promise._continuation;
            return std::noop_coroutine();
        }
        void await_resume() const noexcept { }
    };
    FinalAwaiter final_suspend() const noexcept { return {}; }

    void unhandled_exception() noexcept { _exception = std::current_exception(); }

    template <typename A> auto await_transform(A&& awaitable)
    {
        if constexpr (IsTask<std::remove_cvref_t<A>>::value)
            awaitable.adoptOwner(_owner);
        using R = decltype(awaiterOf(std::forward<A>(awaitable)));
        return CheckedAwaiter<StoredAwaiter<R>>(
            awaiterOf(std::forward<A>(awaitable)), _owner.get());
    }

    FlowOwnerPtr _owner;
    std::coroutine_handle<> _continuation;
    std::exception_ptr _exception;
    bool _detached = false;
    QString _context;

protected:
    void rethrowIfFailed() const
    {
        if (_exception)
            std::rethrow_exception(_exception);
    }
};

template <typename T> class Promise : public PromiseBase {
public:
    Task<T> get_return_object() noexcept;

    template <typename U> void return_value(U&& value) { _value.emplace(std::forward<U>(value)); }

    T result()
    {
        rethrowIfFailed();
        return std::move(*_value);
    }

private:
    std::optional<T> _value;
};

template <> class Promise<void> : public PromiseBase {
public:
    Task<void> get_return_object() noexcept;
    void return_void() const noexcept { }
    void result() const { rethrowIfFailed(); }
};

} // namespace detail

template <typename T> class [[nodiscard]] Task {
public:
    using promise_type = detail::Promise<T>;
    using Handle = std::coroutine_handle<promise_type>;

    Task() = default;
    Task(Task&& other) noexcept
        : _handle(std::exchange(other._handle, {}))
    {
    }
    Task& operator=(Task&& other) noexcept
    {
        if (this != &other) {
            if (_handle)
                _handle.destroy();
            _handle = std::exchange(other._handle, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task()
    {
        if (_handle)
            _handle.destroy();
    }

    bool isValid() const { return bool(_handle); }

    class Awaiter {
    public:
        explicit Awaiter(Handle handle)
            : _handle(handle)
        {
        }
        bool await_ready() const
        {
            if (!_handle)
                throw std::logic_error("co_await on an empty engine::Task");
            return _handle.done();
        }
        std::coroutine_handle<> await_suspend(std::coroutine_handle<> awaiting) noexcept
        {
            _handle.promise()._continuation = awaiting;
            return _handle;
        }
        T await_resume() { return _handle.promise().result(); }

    private:
        Handle _handle;
    };
    Awaiter operator co_await() const noexcept { return Awaiter(_handle); }

private:
    friend class Flows;
    friend class detail::PromiseBase;
    friend class detail::Promise<T>;

    explicit Task(Handle handle)
        : _handle(handle)
    {
    }
    Handle release() { return std::exchange(_handle, {}); }

    // A child awaited by a flow runs for the same owner, unless it was given one already.
    void adoptOwner(const FlowOwnerPtr& owner)
    {
        if (_handle && !_handle.promise()._owner)
            _handle.promise()._owner = owner;
    }

    Handle _handle;
};

namespace detail {

template <typename T> Task<T> Promise<T>::get_return_object() noexcept
{
    return Task<T>(std::coroutine_handle<Promise<T>>::from_promise(*this));
}

inline Task<void> Promise<void>::get_return_object() noexcept
{
    return Task<void>(std::coroutine_handle<Promise<void>>::from_promise(*this));
}

} // namespace detail

} // namespace engine
