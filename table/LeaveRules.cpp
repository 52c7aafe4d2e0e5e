/*
 * Decides whether leaving needs a question and words it. An amount is quoted just for a Points
 * room that is not practice, when the avatar is known; other cases get fixed texts. The cost is
 * the drop score, or the score on the label once someone has declared.
 */
#include "table/LeaveRules.h"

#include "registry/MoneyText.h"
#include "registry/PlayerMessage.h"
#include "world/GameCodes.h"
#include "world/PointRoom.h"
#include "world/RumWorld.h"

using namespace Qt::StringLiterals;

QString LeaveRules::leaveAmount(double multi, int points)
{
    // With multi 80 and 35 points this is 2800 paise, or 28 rupees.
    return MoneyText::fromPaise(multi * points);
}

bool LeaveRules::leavesWithoutAsking(const RumWorld& world, const RegularRoom* room)
{
    const auto& me = world.avat;
    // Without an avatar the state is unknown, so the player is asked.
    if (!me)
        return false;
    return me->b_state() == BattleState::Out
        || (me->b_state() == BattleState::Dropped && room && room->type() == GameType::Points);
}

QString LeaveRules::runningLeaveText(
    const RegularRoom& room, const RumWorld& world, bool addCash, const QString& scoreShown)
{
    using PlayerMessage::text;
    if (room.type() != GameType::Points)
        return text(u"text_tournament_running"_s) + u'\n' + text(u"text_leave_lose"_s) + u'\n'
            + text(u"text_leave_table"_s);
    const auto* points = dynamic_cast<const PointRoom*>(&room);
    if (room.isPracticeMode() || !points || !world.avat)
        return text(addCash ? u"text_leave_recharge"_s : u"text_warm_leave_table"_s);
    if (addCash)
        return u"You will lose"_s + leaveAmount(points->multi(), world.avat->getDropScore(true))
            + text(u"text_leave_recharge"_s);
    int lost = world.avat->getDropScore(true);
    // "Score: 35" gives " 35" after the last colon, then 35. Without a colon the whole label is
    // read, and text that is no number counts as 0.
    if (world.checkAnyOneDeclare())
        lost = scoreShown.mid(scoreShown.lastIndexOf(u':') + 1).trimmed().toInt();
    return text(u"text_will_lose"_s) + leaveAmount(points->multi(), lost) + u".\n"_s
        + text(u"text_warm_leave_table"_s);
}
