#include "core/events/EventBus.h"

#include <algorithm>

void EventBus::Register(const QString& name, EventListener listener)
{
    events[name].push_back(std::move(listener));
}

void EventBus::Deregister(const QString& name, const EventListener& listener)
{
    const auto list = events.find(name);
    if (list == events.end())
        return;
    const auto found = std::find(list->begin(), list->end(), listener);
    if (found != list->end())
        list->erase(found);
}

void EventBus::postTo(const Table& table, const QString& name, const std::any& args)
{
    const auto list = table.constFind(name);
    if (list == table.constEnd())
        return;
    // A copy: listeners may change the registrations (or clear the table) while the post runs.
    const std::vector<EventListener> snapshot = *list;
    for (const EventListener& listener : snapshot)
        listener(args);
}

void EventBus::Post(const QString& name, const std::any& args)
{
    postTo(events, name, args);
}

void EventBus::On(const void* target, const QString& name, EventListener listener)
{
    objectEvents[target][name].push_back(std::move(listener));
}

void EventBus::Emit(const void* target, const QString& name, const std::any& args)
{
    const auto table = objectEvents.find(target);
    if (table == objectEvents.end())
        return;
    postTo(table->second, name, args);
}

void EventBus::ClearObjectEvents()
{
    objectEvents.clear();
}
