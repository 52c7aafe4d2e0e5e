/*
 * Binds table buttons, pointer events and bus events to the objects that carry them out. The
 * constructor only looks up the buttons; nothing responds until `connect` has run. The handlers
 * capture `this` and call through stored references, so this object and those it refers to must
 * live as long as a handler can fire.
 */
#include "table/TableWiring.h"

#include "core/events/EventBus.h"
#include "registry/Constants.h"
#include "table/HistoryCards.h"
#include "table/LeaveFlow.h"
#include "table/MenuView.h"
#include "table/PokerView.h"
#include "table/RoundFlow.h"
#include "table/TablePaths.h"
#include "table/TableView.h"
#include "table/pages/GamePages.h"
#include "table/pages/ScorePage.h"

#include <any>
#include <functional>

using namespace Qt::StringLiterals;
using namespace TablePaths;

// `_room` is a reference to the caller's `shared_ptr`, not a copy. A room assigned or cleared
// there later is therefore seen by the handlers, and that pointer has to outlive this object.
TableWiring::TableWiring(const engine::Node& scene, TableView& table, RoundFlow& round,
    LeaveFlow& leave, GamePages& pages, HistoryCards& history,
    const std::shared_ptr<RegularRoom>& room)
    : _table(table)
    , _round(round)
    , _leave(leave)
    , _pages(pages)
    , _history(history)
    , _room(room)
    , _addCash(scene.child(pAddCash))
    , _leaveBtn(scene.child(pLeave))
    , _setting(scene.child(pSetting))
    , _open(scene.child(pOpen))
    , _score(scene.child(pScore))
    , _declare(scene.child(pDeclareBtn))
{
}

// A second call would append a second set of bus subscriptions, and one posted event would then
// run its handler twice.
void TableWiring::connect()
{
    _addCash.onClick([this] { _leave.onAddCashClick(); });
    _leaveBtn.onClick([this] { _leave.onLeaveBtnClick(); });
    _setting.onClick([this] { onSettingsBtnClick(); });
    _open.onClick([this] { showHistoryCards(); });
    _score.onClick([this] { onScoreBtnClick(); });
    _declare.onClick([this] { _round.onDeclareBtnClick(); });
    MenuView* menu = _table.getMenu();
    menu->sortBtn.onClick([this] { _table.onSortBtnClick(); });
    menu->bestBtn.onClick([this] { _table.onBestBtnClick(); });
    menu->dropBtn.onClick([this] { _table.onDropBtnClick(); });
    menu->finishBtn.onClick([this] { _table.onFinishBtnClick(); });
    menu->groupBtn.onClick([this] { _table.onGroupBtnClick(); });
    menu->discardBtn.onClick([this] { _table.onDiscardBtnClick(); });
    engine::Node table = _table.getNode();
    PokerView::AddTriggersListener(
        table, PokerView::PointerDown, [this](const auto& e) { _table.onTouchStart(e); });
    PokerView::AddTriggersListener(
        table, PokerView::PointerUp, [this](const auto& e) { _table.onTouchEnd(e); });
    PokerView::AddTriggersListener(
        table, PokerView::Drag, [this](const auto& e) { _table.onTouchMove(e); });

    auto& bus = Constants::EventBus();
    // Drops the event's payload, as the handlers here take none. The listener copies `handler`,
    // since the parameter is gone once this lambda returns; `bus` is captured by reference but
    // used only during `connect`.
    auto on = [&](const QString& name, std::function<void()> handler) {
        _busSubscriptions.emplace_back(bus, name,
            EventListener(this, name.toStdString(), [handler](const std::any&) { handler(); }));
    };
    on(u"continue_btn"_s, [this] { _leave.onContinueBtnClick(); });
    on(u"leave_btn"_s, [this] { _leave.onLeaveBtnClick(); });
    on(u"play_again_btn"_s, [this] { _leave.onPlayAgainBtnClick(); });
    on(u"SWITCHTABLE"_s, [this] { _leave.onSwitchBtnClick(); });
}

void TableWiring::onSettingsBtnClick()
{
    _pages.openPage(u"more"_s);
}

void TableWiring::onScoreBtnClick()
{
    // The page is opened before `scorePage` is used. Without a room it still opens, but no data is
    // bound to it.
    _pages.openPage(u"score"_s);
    if (_room)
        _pages.scorePage->bindViewData(*_room);
}

void TableWiring::showHistoryCards()
{
    // Passes a null pointer when there is no room.
    _history.toggle(_room.get());
}
