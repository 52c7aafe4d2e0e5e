/*
 * Drives the table once per frame by passing the time step to its parts in a fixed order, and
 * words the count-down toast from the room's state. The world handles its messages before the
 * hand, the review and the toast are updated, so these work on the state of the same frame. The
 * parts are held by reference and must outlive the frame object; the room is a reference to the
 * owner's pointer, so a change of room is seen without being told.
 */
#include "table/TableFrame.h"

#include "registry/Constants.h"
#include "table/CdToastView.h"
#include "table/SeatView.h"
#include "table/StatusBar.h"
#include "table/TableReview.h"
#include "table/TableView.h"
#include "table/pages/GamePages.h"
#include "world/GameCodes.h"
#include "world/RumWorld.h"

#include <cmath>

using namespace Qt::StringLiterals;

TableFrame::TableFrame(SeatView& seats, StatusBar& statusBar, TableView& table, TableReview& review,
    GamePages& pages, CdToastView& countDown, const std::shared_ptr<RegularRoom>& room)
    : _seats(seats)
    , _statusBar(statusBar)
    , _table(table)
    , _review(review)
    , _pages(pages)
    , _countDown(countDown)
    , _room(room)
{
}

void TableFrame::update(double dt)
{
    _seats.update(dt);
    _statusBar.update(dt, Constants::world());
    Constants::world().update();
    if (_table.getNode().isVisible())
        _table._Update(dt);
    // The pointer is null between tables.
    _review.update(_room.get(), Constants::world().isMeTurn());
    _pages.update(dt);
    updateCountDown();
}

void TableFrame::updateCountDown()
{
    if (!_room)
        return;
    const auto& i18n = Constants::i18n();
    const int state = _room->state();
    if (state == RoomState::Waiting) {
        // With every seat taken nobody is awaited to join, only to get ready.
        const bool full = static_cast<int>(Constants::world().avats.size()) >= _room->t_size();
        _countDown.updateText(i18n.text(full ? u"text_Waiting_ready"_s : u"text_Waiting_join"_s));
    }
    // Building the text is skipped while the timer stands still; forgetTimer's -1 forces it.
    const double cd = _room->timer_cd();
    if (cd == _shownTimer)
        return;
    _shownTimer = cd;
    // Rounded up, so 2.1 shows 3 and 0.4 still shows 1.
    const int whole = static_cast<int>(std::ceil(cd));
    if (state == RoomState::NextDeal)
        _countDown.updateText(i18n.text(u"text_wait_Deal"_s) + QString::number(_room->round() + 1)
            + i18n.text(u"text_will_start"_s) + QString::number(whole)
            + i18n.text(u"text_game_cd_end"_s));
    else if (state == RoomState::CountDown)
        _countDown.updateText(i18n.text(u"text_game_cd_begin"_s) + QString::number(whole)
            + i18n.text(u"text_game_cd_end"_s));
}
