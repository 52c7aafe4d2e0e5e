#pragma once

#include "core/events/ListenerKey.h"

#include <any>
#include <functional>
#include <string>
#include <type_traits>

// One listener of the event bus: a handler taking the event's payload, identified by its receiver
// and handler (see ListenerKey) so that it can be deregistered with an equal listener.
class EventListener {
public:
    using Handler = std::function<void(const std::any&)>;

    // A member function of `receiver` taking the payload (const std::any&) or nothing.
    template <class C, class Method>
    requires std::is_member_function_pointer_v<Method> EventListener(C* receiver, Method method)
        : _key(ListenerKey::member(receiver, method))
    {
        if constexpr (std::is_invocable_v<Method, C*, const std::any&>)
            _handler = [receiver, method](const std::any& args) { (receiver->*method)(args); };
        else
            _handler = [receiver, method](const std::any&) { (receiver->*method)(); };
    }

    // A function object registered for `receiver` (may be null) under `tag`; an equal listener is
    // one with the same receiver and tag.
    EventListener(const void* receiver, std::string tag, Handler handler)
        : _key(ListenerKey::tagged(receiver, std::move(tag)))
        , _handler(std::move(handler))
    {
    }

    bool operator==(const EventListener& other) const { return _key == other._key; }
    void operator()(const std::any& args) const { _handler(args); }

private:
    ListenerKey _key;
    Handler _handler;
};
