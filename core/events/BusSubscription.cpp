#include "core/events/BusSubscription.h"

#include <utility>

BusSubscription::BusSubscription(EventBus& bus, QString name, EventListener listener)
    : _bus(&bus)
    , _name(std::move(name))
    , _listener(std::move(listener))
{
    _bus->Register(_name, _listener);
}

BusSubscription::~BusSubscription()
{
    end();
}

BusSubscription::BusSubscription(BusSubscription&& other) noexcept
    : _bus(std::exchange(other._bus, nullptr))
    , _name(std::move(other._name))
    , _listener(std::move(other._listener))
{
}

BusSubscription& BusSubscription::operator=(BusSubscription&& other) noexcept
{
    if (this != &other) {
        end();
        _bus = std::exchange(other._bus, nullptr);
        _name = std::move(other._name);
        _listener = std::move(other._listener);
    }
    return *this;
}

void BusSubscription::end()
{
    if (_bus)
        _bus->Deregister(_name, _listener);
    _bus = nullptr;
}
