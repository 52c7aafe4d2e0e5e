/*
 * Carries a round from the deal through the turns to the declarations and results, driving the
 * seats, the table, the decks and the pages. A live deal enters through onBattleStart, a coroutine
 * that keeps _dealing set while the cards are dealt. A round already under way enters through
 * restoreBattlleInfo, which rebuilds the table and replays the declarations through the handlers
 * that live events use. Turn changes are held back while _dealing is set, and the end of the deal
 * catches up with them.
 */
#include "table/RoundFlow.h"

#include "engine/Delay.h"
#include "engine/Flows.h"
#include "registry/Constants.h"
#include "registry/PlayerMessage.h"
#include "rules/CardCode.h"
#include "table/CdToastView.h"
#include "table/DeckView.h"
#include "table/MenuView.h"
#include "table/SeatView.h"
#include "table/TablePaths.h"
#include "table/TableView.h"
#include "table/TossView.h"
#include "table/pages/GamePages.h"
#include "table/pages/ResultPage.h"
#include "world/GameCodes.h"
#include "world/RumWorld.h"

using namespace Qt::StringLiterals;

// room and dealing are kept as references: onBattleStart writes the caller's own flag, and both
// variables must outlive this object.
RoundFlow::RoundFlow(const engine::Node& scene, SeatView& seats, TableView& table, DeckView& decks,
    TossView& toss, CdToastView& countDown, GamePages& pages,
    const std::shared_ptr<RegularRoom>& room, bool& dealing, engine::Flows& flows)
    : _seats(seats)
    , _table(table)
    , _decks(decks)
    , _toss(toss)
    , _countDown(countDown)
    , _pages(pages)
    , _room(room)
    , _dealing(dealing)
    , _flows(flows)
    , _tossNode(scene.child(TablePaths::pToss))
    , _openBtn(scene.child(TablePaths::pOpen))
    , _declareView(scene.child(TablePaths::pDeclare))
{
}

void RoundFlow::onRoomStateChange(int state)
{
    _seats.updateRoomState(state);
    engine::Node table = _table.getNode();
    switch (state) {
    case RoomState::Waiting:
        _table.resetTable();
        table.hide();
        _countDown.node.show();
        _declareView.hide();
        break;
    case RoomState::CountDown:
        _table.resetTable();
        table.show();
        _countDown.node.show();
        _declareView.hide();
        break;
    case RoomState::Playing:
        _countDown.node.hide();
        _declareView.hide();
        if (_pages.resultPage->isOpen())
            _pages.resultPage->close();
        break;
    // Leaves the declare panel alone: in bindRoom this call follows the restore, which may just
    // have opened the panel.
    case RoomState::Declaring:
        break;
    case RoomState::NextDeal:
        _table.resetTable();
        table.show();
        _declareView.hide();
        break;
    default:
        _declareView.hide();
        break;
    }
}

// The arguments are taken by value because the coroutine goes on after its caller has returned,
// when references to the event's data could dangle.
engine::Task<> RoundFlow::onBattleStart(std::optional<std::vector<TossItem>> toss,
    std::vector<int> cards, std::vector<int> openCards, int joker)
{
    // Set before the first wait, so no turn shows too early. The waits below add up to 8.51 with a
    // toss and 3.51 without.
    _dealing = true;
    RumWorld& world = Constants::world();
    if (_room)
        _room->onBattleStart(toss, openCards);
    if (world.avat)
        world.avat->setProp("cards", cards);
    _table.updateTableInfo(openCards, joker);
    _table.getNode().show();

    if (toss && !toss->empty()) {
        // The toss cards land over the middle of the table, where the deck waits stacked.
        _decks.showStack(false);
        _tossNode.show();
        // Spawned and not awaited: the fixed wait of 5 decides when the toss node hides, however
        // long the animation takes.
        _flows.spawn(u"toss"_s, _toss.showTossAnim(*toss));
        co_await engine::delay(5);
        _tossNode.hide();
    }
    _decks.showStack(true);
    co_await engine::delay(0.01);
    _flows.spawn(u"deal hand"_s, _table.showDeingAnim(cards));
    co_await engine::delay(0.5);
    // The open pile is passed as a function, so the animation gets the cards as they are when it
    // asks and not as they were dealt.
    _flows.spawn(u"open decks"_s,
        _decks.showDeckAnim([view = &_table] { return view->openCards(); }, joker));
    co_await engine::delay(3);
    _openBtn.show();
    // Tested again after the waits, since the scene's room can be gone by now.
    if (_room)
        _room->set_timer_cd(60);
    // Cleared before the call below, which would otherwise return at once. Several turn changes
    // during the deal come down to the one the room holds now.
    _dealing = false;
    if (_room)
        onCurrentIdChange(_room->c_id());
}

void RoundFlow::restoreBattlleInfo()
{
    if (!_room)
        return;
    RegularRoom& room = *_room;
    const RumWorld& world = Constants::world();
    // The same room call as in a live start, fed with the values the room already holds.
    room.onBattleStart(room.comps(), room.c_open());
    _seats.updateFirstId(room.f_id());
    _seats.updateCurrentId(room.c_id());
    _seats.updateTimerCd(room.timer_cd());
    _seats.updateRoomState(room.state());
    _table.getNode().show();
    _table.updateTableInfo(room.c_open(), room.joker());
    const auto& me = world.avat;
    // Without an avatar of his own the player gets an empty hand and no groups.
    _table.restoreTableInfo(
        me ? me->cards() : std::vector<int> {}, me ? me->s_cards() : TableView::PackList {});
    _decks.restoreDeck(room.c_open(), room.joker());
    if (me)
        _table.getMenu()->onMeStateChange(me->b_state());
    _openBtn.show();
    if (room.state() == RoomState::Declaring) {
        const int finisher = room.finish_id();
        // The finisher is replayed first: onUserFinish may open the declare panel, and the
        // player's own declaration, replayed after it, hides the panel again. The card 0 passed
        // there equals FaceDown, so the table is not told of a finishing card.
        const std::vector<CommitPack> packs = room.f_cards();
        for (const CommitPack& pack : packs)
            if (pack.id == finisher)
                onUserFinish(pack.id, pack.cards, 0);
        for (const CommitPack& pack : packs)
            if (pack.id != finisher)
                onUserDeclare(pack.id, pack.cards);
    }
    if (world.isMe(room.c_id()))
        _decks.showGrabGlow();
}

void RoundFlow::onCurrentIdChange(int id)
{
    // Turns wait for the deal: the turn that came in meanwhile is shown at its end.
    if (_dealing)
        return;
    _seats.updateCurrentId(id);
    _table.updateCurrentId(id);
}

void RoundFlow::onUserFinish(int id, const Groups& cards, int card)
{
    const RumWorld& world = Constants::world();
    _seats.onUserFinish(id);
    _pages.onUserFinish(id, cards);
    // In a live finish the player's own case ends here. A replay with card 0 skips this block, so
    // even his own finish goes on to the choice below.
    if (card != CardCode::FaceDown) {
        _table.onUserFinish(id, card);
        if (world.isMe(id))
            return;
    }
    // A player who is not in play has nothing left to declare and sees the result page; one still
    // playing gets the panel that asks him to declare.
    if (!world.avat || world.avat->b_state() != BattleState::Playing) {
        _pages.resultPage->showCurrentDeal();
        return;
    }
    const Avatar* avatar = world.avatar(id);
    const QString name = avatar ? QString::fromStdString(avatar->shortName()) : QString();
    _declareView.child(u"text_label"_s)
        .setText(name + Constants::i18n().text(u"text_user_declare"_s));
    _declareView.show();
}

void RoundFlow::onDeclareBtnClick()
{
    // The cards are declared only from the confirmation's callback. The panel is hidden first, and
    // onDeclareFailed can bring it back.
    PlayerMessage::ask(Constants::i18n().text(u"text_commit_confirm"_s), [this] {
        _declareView.hide();
        _table.declareCards();
    });
}

void RoundFlow::onDeclareFailed()
{
    const auto& world = Constants::world();
    // Both states are checked again, as a failure can arrive after the phase has moved on or the
    // player has already declared.
    if (world.room && world.room->state() == RoomState::Declaring && world.avat
        && world.avat->b_state() == BattleState::Playing)
        _declareView.show();
}

void RoundFlow::onUserDeclare(int id, const Groups& cards)
{
    _seats.onUserCommit(id);
    _pages.onUserDeclare(id, cards);
    // Only the player's own declaration closes the panel; while others declare, he can still do
    // so.
    if (Constants::world().isMe(id))
        _declareView.hide();
}

void RoundFlow::onBattleReport(const std::vector<BattleResult>& results)
{
    _seats.onBattleReport();
    _declareView.hide();
    _pages.onBattleReport(results);
    _seats.updatePoints();
}

bool RoundFlow::onBattleResult(const std::vector<BattleResult>& results)
{
    _seats.updatePoints();
    // A Points deal has no series, so there are no standings to show. RoomSync marks the series
    // over only when this returns true.
    if (!_room || _room->type() == GameType::Points)
        return false;
    const std::vector<BattleResult> standings = _pages.onSeriesResult(*_room, results);
    _seats.showStandings(standings);
    return true;
}
