// The tables' own events (count-downs, bots' moves, turns played for a player) all wait in the
// directory's one queue; each table still plays on by itself at its own pace.
#include "sandbox/RoomDirectory.h"
#include "sandbox/game/TableOutbox.h"
#include "sandbox/game/TableWallet.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <gtest/gtest.h>
#include <map>

namespace {

class NoHub : public TableOutbox {
public:
    void deliver(int, const HubMessage&) override { }
    void released(int) override { }
};

// Practice tables never touch the wallet.
class NoWallet : public TableWallet {
public:
    std::int64_t balance(int, bool) override { return 0; }
    bool canCover(int, bool, std::int64_t) override { return false; }
    bool debit(int, bool, std::int64_t, int, const std::string&) override { return false; }
    void credit(int, bool, std::int64_t, int, const std::string&) override { }
};

TableSettings quickTables()
{
    TableSettings s;
    s.turnSeconds = 0.05;
    s.declareSeconds = 0.05;
    s.startCountdownSeconds = 0.05;
    s.nextDealSeconds = 0.05;
    s.dealAnimationSeconds = 0;
    s.dealAnimationNoTossSeconds = 0;
    s.botWaitSeconds = 0.01;
    s.botThinkMinSeconds = 0.01;
    s.botThinkMaxSeconds = 0.02;
    s.offlinePlaySeconds = 0.01;
    s.maxTimeouts = 1000000; // the seated players never move: their turns are played for them
    return s;
}

RoomSpec practicePoints(int tableSize)
{
    RoomSpec wanted;
    wanted.type = 1;
    wanted.mode = tableSize * 16;
    wanted.tableSize = tableSize;
    return wanted;
}

TEST(RoomScheduleTest, TablesOfEveryKindPlayOnFromTheOneQueue)
{
    NoHub hub;
    NoWallet wallet;
    RoomDirectory rooms(hub, wallet, quickTables());
    const std::map<int, RoomSpec> players { { 501, practicePoints(2) },
        { 502, practicePoints(6) } };
    for (const auto& [uid, wanted] : players) {
        TablePlayer player;
        player.uid = uid;
        player.name = "Player " + std::to_string(uid);
        ASSERT_TRUE(rooms.seat(wanted, player, QStringLiteral("http://127.0.0.1")).ok);
        ASSERT_TRUE(rooms.forward(uid, [uid](TableEngine& table) { return table.ready(uid); }).ok);
    }
    const int botTable = rooms.openBotTable(practicePoints(6), QStringLiteral("http://127.0.0.1"));
    ASSERT_GT(botTable, 0);
    ASSERT_EQ(rooms.size(), 3u);

    // Counts the turns each seated player's table has moved on by itself.
    std::map<int, int> turns;
    std::map<int, int> lastTurn;
    const auto movedOn = [&] {
        for (const auto& [uid, wanted] : players) {
            const TableEngine* table = rooms.tableOf(uid);
            if (!table)
                return false;
            const int current = table->state().room.c_id;
            if (current != 0 && current != lastTurn[uid]) {
                lastTurn[uid] = current;
                ++turns[uid];
            }
        }
        return turns[501] >= 6 && turns[502] >= 6;
    };
    const QDeadlineTimer deadline(30000);
    while (!movedOn() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    EXPECT_GE(turns[501], 6);
    EXPECT_GE(turns[502], 6);
    EXPECT_EQ(rooms.size(), 3u);
    EXPECT_GT(rooms.lateness().events, 12u);
}

} // namespace
