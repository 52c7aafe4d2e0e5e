/*
 * Plays one human's moves from what his client mirror shows, calling the table as a client would.
 * act makes at most one decision for the current state: get ready, play a turn or declare. Refused
 * calls are collected in refusals and not thrown.
 */
#include "ScriptedPlayer.h"

#include "ClientMirror.h"
#include "sandbox/game/TableEngine.h"
#include "tests/support/BestDiscard.h"

#include <algorithm>

ScriptedPlayer::ScriptedPlayer(int uid, Style style)
    : uid(uid)
    , style(style)
{
    // Seeded by uid, so a player's random choices repeat from run to run.
    _rules.seedRandom(static_cast<std::uint32_t>(uid));
}

void ScriptedPlayer::note(const char* what, bool ok, const std::string& error)
{
    if (!ok)
        refusals.push_back(std::string(what) + ": " + error);
}

void ScriptedPlayer::act(TableEngine& table, ClientMirror& mirror)
{
    nlohmann::json* room = mirror.room();
    nlohmann::json* me = mirror.own();
    if (!room || !me)
        return;
    const int state = room->at("state");
    const int battle = me->at("b_state");
    // Only a player outside a deal gets ready, and each try uses up one of readies, even if
    // refused.
    if ((state == 0 || state == 1) && battle == 0 && readies > 0) {
        --readies;
        const TableReply reply = table.ready(uid);
        note("ready", reply.ok, reply.error);
        return;
    }
    if (style == Passive || battle != 2)
        return;
    const int joker = mirror.dealJoker;
    if (state == 2 && room->at("c_id") == me->at("id")) {
        playTurn(table, mirror, joker);
    } else if (state == 3) {
        auto hand = mirror.ownCards();
        const TableReply reply = table.declare(uid, _rules.smartSort(hand, joker));
        note("declare", reply.ok, reply.error);
    }
}

void ScriptedPlayer::playTurn(TableEngine& table, ClientMirror& mirror, int joker)
{
    // 13 cards mean he has not drawn yet; with 14 the draw is skipped.
    if (mirror.ownCards().size() == 13) {
        if (style == Drops) {
            const TableReply reply = table.drop(uid);
            note("drop", reply.ok, reply.error);
            return;
        }
        // The closed deck first, the open pile only if that is refused.
        TableReply reply = table.grab(uid, 2);
        if (!reply.ok)
            reply = table.grab(uid, 1);
        note("grab", reply.ok, reply.error);
    }
    // Read again, since the draw has changed the hand in the mirror.
    const std::vector<int> hand = mirror.ownCards();
    const BestDiscard choice = bestDiscard(_rules, hand, joker);
    const int bestCard = choice.card;
    if (choice.points == 0) {
        const TableReply reply = table.finish(uid, choice.groups, bestCard);
        note("finish", reply.ok, reply.error);
        return;
    }
    const TableReply reply = table.discard(uid, bestCard);
    note("discard", reply.ok, reply.error);
    // Synced after the discard, because the groups leave out the thrown card.
    const TableReply synced = table.sync(uid, choice.groups);
    note("sync", synced.ok, synced.error);
}
