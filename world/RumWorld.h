#pragma once

#include "api/UserModels.h"
#include "world/Avatar.h"
#include "world/RegularRoom.h"
#include "world/WorldBase.h"

#include <QCoroTask>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>

// The world of a rummy table: which replicated room is the player's table and which avatar is
// the player, the room's count-down between server updates, a heartbeat every 5 seconds of
// frame time while a room exists, and the network latency the table shows.
class RumWorld : public WorldBase {
public:
    RumWorld(EventBus& bus, I18n::I18N& i18n, WorldOptions options = {});

    // The player's own avatar: the replicated avatar whose uid is the profile's.
    std::shared_ptr<Avatar> avat;
    // The signed-in player's profile; the lobby sets it.
    std::optional<IUserModel> profile;
    std::shared_ptr<RegularRoom> room;
    std::map<int, std::shared_ptr<Avatar>> avats;
    // A heartbeat is waiting for its answer.
    bool requesting = false;
    std::int64_t requestTime = 0;
    std::int64_t respondTime = 0;
    std::int64_t lastRequestTime = 0;
    // Seconds of frame time accumulated towards the next heartbeat.
    float heartbeat = 0;

    bool isMe(int id) const;
    // The replicated avatar with this id; null when there is none.
    const Avatar* avatar(int id) const;
    // The room is playing (state 2) and the turn is the player's.
    bool isMeTurn() const;
    // Some avatar of the table has declared (b_state 3).
    bool checkAnyOneDeclare() const;
    // Milliseconds, 0 to 6000; a failed heartbeat reads 6000 until the next one answers.
    std::int64_t networkLatency() const;
    void updateUserProfile(IUserModel userProfile);
    QCoro::Task<void> heartBeat();

    // One queued server call, then (at a table) the count-down and the heartbeat.
    void update() override;

protected:
    void onEntityCreated(const std::shared_ptr<EntityBase>& entity) override;
    void onEntityDestroyed(const std::shared_ptr<EntityBase>& entity) override;

private:
    std::shared_ptr<char> _life = std::make_shared<char>();
    std::optional<double> _lastFrameTime;
};
