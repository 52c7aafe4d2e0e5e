#pragma once

#include "core/events/EventListener.h"

#include <QHash>
#include <QString>
#include <any>
#include <map>
#include <vector>

// The process-wide bus of named events with one payload of any type (an empty std::any for
// none). Main thread only; posts are synchronous.
//
// A post calls the listeners registered under the name when the post begins, in registration
// order; registering or deregistering during a post affects later posts only. An exception thrown
// by a listener ends the post there and reaches the poster.
class EventBus {
public:
    // Appends the listener; registering it twice makes it run twice.
    void Register(const QString& name, EventListener listener);
    template <class C, class Method> void Register(const QString& name, C* receiver, Method method)
    {
        Register(name, EventListener(receiver, method));
    }

    // Removes the first listener equal to `listener`; nothing happens when there is none.
    void Deregister(const QString& name, const EventListener& listener);
    template <class C, class Method>
    void Deregister(const QString& name, C* receiver, Method method)
    {
        Deregister(name, EventListener(receiver, method));
    }

    void Post(const QString& name, const std::any& args = {});

    // Registrations bound to one scene object `target`, posted with Emit on that object only.
    void On(const void* target, const QString& name, EventListener listener);
    void Emit(const void* target, const QString& name, const std::any& args = {});
    // Forgets every object-bound registration at once.
    void ClearObjectEvents();

private:
    using Table = QHash<QString, std::vector<EventListener>>;
    static void postTo(const Table& table, const QString& name, const std::any& args);

    Table events;
    std::map<const void*, Table> objectEvents;
};
