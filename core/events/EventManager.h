#pragma once

#include "core/events/Callback.h"
#include "core/events/EventError.h"
#include "core/events/EventType.h"
#include "core/events/SignatureName.h"

#include <map>
#include <memory>
#include <utility>
#include <vector>

// The typed broadcaster: one listener chain per EventType, every listener of a chain with the same
// signature (0 to 4 parameters). Signature mismatches and removals of unknown events throw
// EventError; the broadcaster never catches what its listeners throw.
class EventManager {
public:
    static EventManager& _instance();

    template <class... Args> void AddListener(EventType eventType, Callback<Args...> listener)
    {
        static_assert(sizeof...(Args) <= 4, "listeners take at most four parameters");
        auto& chain = MyEvent[eventType];
        if (chain && !dynamic_cast<Chain<Args...>*>(chain.get()))
            throw EventError(addError(eventType, chain->signature(), signatureName<Args...>()));
        if (!chain)
            chain = std::make_unique<Chain<Args...>>();
        static_cast<Chain<Args...>*>(chain.get())->listeners.push_back(std::move(listener));
    }
    template <class C, class... P>
    void AddListener(EventType eventType, C* receiver, void (C::*method)(P...))
    {
        AddListener(eventType, Callback<std::remove_cvref_t<P>...>(receiver, method));
    }

    // Removes the last-added equal listener; an emptied chain forgets its event.
    template <class... Args>
    void RemoveListener(EventType eventType, const Callback<Args...>& listener)
    {
        const auto entry = MyEvent.find(eventType);
        if (entry == MyEvent.end())
            throw EventError(unknownEventError(eventType));
        if (!entry->second)
            throw EventError(emptyChainError(eventType));
        auto* chain = dynamic_cast<Chain<Args...>*>(entry->second.get());
        if (!chain)
            throw EventError(
                removeError(eventType, entry->second->signature(), signatureName<Args...>()));
        auto& list = chain->listeners;
        for (auto it = list.rbegin(); it != list.rend(); ++it) {
            if (*it == listener) {
                list.erase(std::next(it).base());
                break;
            }
        }
        if (list.empty())
            MyEvent.erase(entry);
    }
    template <class C, class... P>
    void RemoveListener(EventType eventType, C* receiver, void (C::*method)(P...))
    {
        RemoveListener(eventType, Callback<std::remove_cvref_t<P>...>(receiver, method));
    }

    // The signature is that of the arguments (decayed): Broadcast(t, 5) reaches Action<int>;
    // name the types to convert, as in Broadcast<QString>(t, "text").
    template <class... Args> void Broadcast(EventType eventType, Args&&... args)
    {
        broadcastAs<std::remove_cvref_t<Args>...>(eventType, std::forward<Args>(args)...);
    }

private:
    struct ChainBase {
        virtual ~ChainBase() = default;
        virtual std::string signature() const = 0;
    };
    template <class... Args> struct Chain : ChainBase {
        std::vector<Callback<Args...>> listeners;
        std::string signature() const override { return signatureName<Args...>(); }
    };

    template <class... Args, class... Given> void broadcastAs(EventType eventType, Given&&... given)
    {
        const auto entry = MyEvent.find(eventType);
        if (entry == MyEvent.end() || !entry->second)
            return;
        auto* chain = dynamic_cast<Chain<Args...>*>(entry->second.get());
        if (!chain)
            throw EventError(broadcastError(eventType));
        // Listeners added or removed by a listener take effect from the next broadcast.
        const std::vector<Callback<Args...>> snapshot = chain->listeners;
        for (const auto& listener : snapshot)
            listener(Args(given)...);
    }

    static std::string addError(
        EventType type, const std::string& current, const std::string& adding);
    static std::string unknownEventError(EventType type);
    static std::string emptyChainError(EventType type);
    static std::string removeError(
        EventType type, const std::string& current, const std::string& removing);
    static std::string broadcastError(EventType type);

    std::map<EventType, std::unique_ptr<ChainBase>> MyEvent;
};
