/*
 * Tracks the player's table and avatar among the replicated entities and drives the table's
 * clocks. The created and destroyed hooks keep avats, avat and room in step with the entities;
 * update() uses room to run the count-down and send heartbeats, whose times networkLatency() turns
 * into a figure.
 */
#include "world/RumWorld.h"

#include "world/GameCodes.h"

#include <algorithm>

namespace {

constexpr float heartbeatInterval = 5.0f;
constexpr std::int64_t latencyLimit = 6000;

} // namespace

RumWorld::RumWorld(EventBus& bus, I18n::I18N& i18n, WorldOptions options)
    : WorldBase(bus, i18n, std::move(options))
{
}

const Avatar* RumWorld::avatar(int id) const
{
    const auto found = avats.find(id);
    return found == avats.end() ? nullptr : found->second.get();
}

bool RumWorld::isMe(int id) const
{
    return avat && avat->id() == id;
}

bool RumWorld::isMeTurn() const
{
    return avat && room && room->state() == RoomState::Playing && room->c_id() == avat->id();
}

bool RumWorld::checkAnyOneDeclare() const
{
    if (!room)
        return false;
    return std::any_of(avats.begin(), avats.end(),
        [](const auto& entry) { return entry.second->b_state() == BattleState::Declared; });
}

std::int64_t RumWorld::networkLatency() const
{
    if (!requesting)
        return std::clamp<std::int64_t>(respondTime - requestTime, 0, latencyLimit);
    // While a request is out, the larger of the last round trip and the present wait counts: after
    // 80 ms last time, a wait of 30 ms gives 80 and one of 200 ms gives 200.
    const std::int64_t waited = options().nowMs() - requestTime;
    return std::clamp<std::int64_t>(
        std::max(respondTime - lastRequestTime, waited), 0, latencyLimit);
}

void RumWorld::updateUserProfile(IUserModel userProfile)
{
    profile = std::move(userProfile);
}

QCoro::Task<void> RumWorld::heartBeat()
{
    lastRequestTime = requestTime;
    requestTime = options().nowMs();
    requesting = true;
    // The world may be destroyed during the wait; the weak pointer tells, and no member is touched
    // after that.
    const std::weak_ptr<char> life = _life;
    const int result = co_await trigger_heartBeat("heartbeat");
    if (life.expired())
        co_return;
    respondTime = result == 0 ? options().nowMs() : requestTime + latencyLimit;
    requesting = false;
}

void RumWorld::update()
{
    const double now = options().frameTime();
    // The first frame has no predecessor and counts as 0 seconds, as does a clock that steps back.
    const double dt = _lastFrameTime ? std::max(0.0, now - *_lastFrameTime) : 0.0;
    _lastFrameTime = now;

    WorldBase::update();
    if (!room)
        return;
    room->set_timer_cd(std::max(0.0, room->timer_cd() - dt));
    heartbeat += static_cast<float>(dt);
    if (heartbeat < heartbeatInterval)
        return;
    heartbeat = 0;
    if (respondTime >= requestTime)
        heartBeat();
}

void RumWorld::onEntityCreated(const std::shared_ptr<EntityBase>& entity)
{
    if (auto avatar = std::dynamic_pointer_cast<Avatar>(entity)) {
        avats[avatar->id()] = avatar;
        // The avatar is recognised by uid as it is created, so the profile has to be set before
        // then; updateUserProfile does not search avats.
        if (profile && avatar->uid() == profile->uid)
            avat = avatar;
    } else if (auto regular = std::dynamic_pointer_cast<RegularRoom>(entity)) {
        room = regular;
    }
}

void RumWorld::onEntityDestroyed(const std::shared_ptr<EntityBase>& entity)
{
    if (auto avatar = std::dynamic_pointer_cast<Avatar>(entity)) {
        avats.erase(avatar->id());
        if (avat == avatar || (profile && avatar->uid() == profile->uid))
            avat.reset();
    } else if (entity == room) {
        room.reset();
    }
}
