// GameScene: the deal sequence, rebuilding a running deal, finishes, declarations, the round's
// report and the series' result, and the open-card history.
#include "engine/Delay.h"
#include "registry/Constants.h"
#include "registry/PlayerMessage.h"
#include "rules/CardCode.h"
#include "table/DeckView.h"
#include "table/GameScene.h"
#include "table/HistoryCards.h"
#include "table/MenuView.h"
#include "table/PokerView.h"
#include "table/SeatView.h"
#include "table/TableView.h"
#include "table/TossView.h"
#include "table/pages/GamePages.h"
#include "table/pages/ResultPage.h"
#include "table/pages/ScorePage.h"
#include "world/GameCodes.h"
#include "world/RumWorld.h"

using namespace Qt::StringLiterals;

// The arguments are taken by value because the coroutine suspends several times, and references
// could outlive the caller's data. deingAnim stays true from here to the final turn update. With a
// toss the waits add up to about 8.5 seconds (5 + 0.01 + 0.5 + 3), without one to about 3.5.
engine::Task<> GameScene::onBattleStart(std::optional<std::vector<TossItem>> toss,
    std::vector<int> cards, std::vector<int> openCards, int joker)
{
    deingAnim = true;
    RumWorld& world = Constants::world();
    if (room)
        room->onBattleStart(toss, openCards);
    if (world.avat)
        world.avat->setProp("cards", cards);
    _tableView->updateTableInfo(openCards, joker);
    _tableView->getNode().show();

    if (toss && !toss->empty()) {
        // The toss cards land over the middle of the table, where the deck waits stacked.
        _deckView->showStack(false);
        tossNode.show();
        flows.spawn(u"toss"_s, _tossView->showTossAnim(*toss));
        co_await engine::delay(5);
        tossNode.hide();
    }
    _deckView->showStack(true);
    co_await engine::delay(0.01);
    flows.spawn(u"deal hand"_s, _tableView->showDeingAnim(cards));
    co_await engine::delay(0.5);
    // The open cards are read through the callback when the deck animation asks for them, not at
    // the moment the flow is spawned.
    flows.spawn(u"open decks"_s,
        _deckView->showDeckAnim([view = _tableView.get()] { return view->openCards(); }, joker));
    co_await engine::delay(3);
    openBtn.show();
    // The room is tested again after the waits, since onRoomDestroy can reset it while this
    // coroutine is suspended.
    if (room)
        room->set_timer_cd(60);
    // Cleared before the turn is replayed, so onCurrentIdChange runs with the flag already down.
    deingAnim = false;
    if (room)
        onCurrentIdChange(room->c_id());
}

// Rebuilds the table from the room's present state in one go, with none of the waits of
// onBattleStart. Without an own avatar the hand is restored from empty lists.
void GameScene::restoreBattlleInfo()
{
    if (!room)
        return;
    const RumWorld& world = Constants::world();
    room->onBattleStart(room->comps(), room->c_open());
    _seatView->updateFirstId(room->f_id());
    _seatView->updateCurrentId(room->c_id());
    _seatView->updateTimerCd(room->timer_cd());
    _seatView->updateRoomState(room->state());
    _tableView->getNode().show();
    _tableView->updateTableInfo(room->c_open(), room->joker());
    const auto& me = world.avat;
    _tableView->restoreTableInfo(
        me ? me->cards() : std::vector<int> {}, me ? me->s_cards() : TableView::PackList {});
    _deckView->restoreDeck(room->c_open(), room->joker());
    if (me)
        _tableView->getMenu()->onMeStateChange(me->b_state());
    openBtn.show();
    // In the declaring state the stored packs are replayed through the same handlers that live
    // events use. The finisher goes first, wherever its pack stands in the list, and the other
    // declarations follow.
    if (room->state() == RoomState::Declaring) {
        const int finisher = room->finish_id();
        // A copy, so both loops walk the same list even if a handler changes the room's packs.
        const std::vector<CommitPack> packs = room->f_cards();
        for (const CommitPack& pack : packs)
            if (pack.id == finisher)
                onUserFinish(pack.id, pack.cards, 0);
        for (const CommitPack& pack : packs)
            if (pack.id != finisher)
                onUserDeclare(pack.id, pack.cards);
    }
    if (world.isMe(room->c_id()))
        _deckView->showGrabGlow();
}

// With a known finishing card the table shows it, and the finisher's own client stops there.
// Everyone else goes on: a player no longer in the Playing state gets the current deal's result
// page, while one still playing is prompted to declare.
void GameScene::onUserFinish(int id, const Groups& cards, int card)
{
    const RumWorld& world = Constants::world();
    _seatView->onUserFinish(id);
    _pages->onUserFinish(id, cards);
    if (card != CardCode::FaceDown) {
        _tableView->onUserFinish(id, card);
        if (world.isMe(id))
            return;
    }
    if (!world.avat || world.avat->b_state() != BattleState::Playing) {
        _pages->resultPage->showCurrentDeal();
        return;
    }
    const Avatar* avatar = world.avatar(id);
    // An id without an avatar gives an empty name, and the prompt is still shown.
    const QString name = avatar ? QString::fromStdString(avatar->shortName()) : QString();
    _declareView.child(u"text_label"_s)
        .setText(name + Constants::i18n().text(u"text_user_declare"_s));
    _declareView.show();
}

void GameScene::onDeclareBtnClick()
{
    // Nothing is declared until the player confirms; the prompt is hidden first, then the cards
    // are sent.
    PlayerMessage::ask(Constants::i18n().text(u"text_commit_confirm"_s), [this] {
        _declareView.hide();
        _tableView->declareCards();
    });
}

void GameScene::onUserDeclare(int id, const Groups& cards)
{
    _seatView->onUserCommit(id);
    _pages->onUserDeclare(id, cards);
    // Another player's declaration must leave the prompt up, because this player still has to
    // declare.
    if (Constants::world().isMe(id))
        _declareView.hide();
}

void GameScene::onBattleReport(const std::vector<BattleResult>& results)
{
    _seatView->onBattleReport();
    _declareView.hide();
    _pages->onBattleReport(results);
    _seatView->updatePoints();
}

void GameScene::onBattleResult(const std::vector<BattleResult>& results)
{
    _seatView->updatePoints();
    // A points room has no series to close, so it stops after the points are refreshed.
    if (!room || room->type() == GameType::Points)
        return;
    const std::vector<BattleResult> standings = _pages->onSeriesResult(*room, results);
    _seatView->showStandings(standings);
    // onRoomDestroy has no case for this state, so when the room goes the player stays in the
    // scene with the standings instead of being sent elsewhere.
    leaveState = SeriesOver;
}

void GameScene::onSettingsBtnClick()
{
    _pages->openPage(u"more"_s);
}

void GameScene::onScoreBtnClick()
{
    _pages->openPage(u"score"_s);
    // Without a room the page still opens, but no data is bound to it.
    if (room)
        _pages->scorePage->bindViewData(*room);
}

void GameScene::showHistoryCards()
{
    _history->toggle(room.get());
}
