#pragma once

#include "core/events/EventBus.h"

#include <QString>
#include <vector>

// One listener on the bus for as long as this object lives: registered when it is made,
// deregistered when it ends, so that an owner's handlers go with it however it ends.
class BusSubscription {
public:
    BusSubscription(EventBus& bus, QString name, EventListener listener);
    template <class C, class Method>
    BusSubscription(EventBus& bus, QString name, C* receiver, Method method)
        : BusSubscription(bus, std::move(name), EventListener(receiver, method))
    {
    }
    ~BusSubscription();
    BusSubscription(BusSubscription&& other) noexcept;
    BusSubscription& operator=(BusSubscription&& other) noexcept;
    BusSubscription(const BusSubscription&) = delete;
    BusSubscription& operator=(const BusSubscription&) = delete;

private:
    void end();

    EventBus* _bus;
    QString _name;
    EventListener _listener;
};

// The subscriptions of one owner, ended together when it ends (or at clear()).
using BusSubscriptions = std::vector<BusSubscription>;
