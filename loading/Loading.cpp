/*
 * Each update turns the pending request counts and the connection state into one decision that
 * shows or hides three nodes together, while a disconnect event hides them at once, until the next
 * update decides again.
 */
#include "loading/Loading.h"

#include "core/events/EventBus.h"

namespace {
const QString disconnected = QStringLiteral("world_disconnected");
constexpr float kShowAfterSeconds = 3.0f;
} // namespace

Loading::Loading(engine::Node node, EventBus& bus, Sources sources)
    : _bus(bus)
    , _sources(std::move(sources))
    , _block(node.child(QStringLiteral("block")))
    , _back(node.child(QStringLiteral("back")))
    , _animal(node.child(QStringLiteral("animal")))
    , _disconnected(bus, disconnected, this, &Loading::hideBlock)
{
}

Loading::~Loading()
{
    _bus.ClearObjectEvents();
}

void Loading::update(double dt)
{
    // The timer runs while the count stays above zero, so overlapping requests add up to one wait,
    // and it drops to 0 in the first frame without any.
    const auto grow = [dt](float& timer, bool pending) {
        timer = pending ? timer + static_cast<float>(dt) : 0.0f;
    };
    grow(socketTimer, _sources.worldRequests() > 0);
    grow(httpTimer, _sources.httpRequests() > 0);
    setShown(_sources.worldConnecting() || socketTimer > kShowAfterSeconds);
}

void Loading::hideBlock()
{
    setShown(false);
}

void Loading::setShown(bool shown)
{
    _block.setVisible(shown);
    _back.setVisible(shown);
    _animal.setVisible(shown);
}
