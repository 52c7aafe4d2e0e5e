#pragma once

#include "core/events/ListenerKey.h"

#include <functional>
#include <string>
#include <type_traits>

// A listener of the typed broadcaster with the fixed signature void(Args...), identified like a
// bus listener (receiver and handler, see ListenerKey) so that an equal one can be removed.
template <class... Args> class Callback {
public:
    template <class C, class Method>
    requires std::is_member_function_pointer_v<Method> Callback(C* receiver, Method method)
        : _key(ListenerKey::member(receiver, method))
        , _fn([receiver, method](Args... args) { (receiver->*method)(args...); })
    {
    }

    Callback(const void* receiver, std::string tag, std::function<void(Args...)> fn)
        : _key(ListenerKey::tagged(receiver, std::move(tag)))
        , _fn(std::move(fn))
    {
    }

    bool operator==(const Callback& other) const { return _key == other._key; }
    void operator()(Args... args) const { _fn(args...); }

private:
    ListenerKey _key;
    std::function<void(Args...)> _fn;
};
