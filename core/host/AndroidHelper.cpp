#include "core/host/AndroidHelper.h"

#include "core/events/EventBus.h"

AndroidHelper::AndroidHelper(EventBus& bus)
    : _bus(bus)
{
}

void AndroidHelper::onHostEvent(const QString& name, const QString& arg)
{
    _bus.Post(name, arg);
}
