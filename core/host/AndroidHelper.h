#pragma once

#include <QString>

class EventBus;

// The receiver of the host's call-backs: each one is posted on the bus under its name, with the
// argument as a QString payload ("uploadImageSuccess" carries the picture address,
// "GetInstallReferrerSuccess" the referrer). Names nobody listens to are dropped by the bus.
class AndroidHelper {
public:
    explicit AndroidHelper(EventBus& bus);

    void onHostEvent(const QString& name, const QString& arg);

private:
    EventBus& _bus;
};
