/*
 * Connects the deal keeper, the review page and the practice hint to the table. Room and avatar
 * are passed to the keeper, which hands back deal records to be stored on disk; the result page's
 * button shows one of the keeper's deals.
 */
#include "table/TableReview.h"

#include "core/Settings.h"
#include "engine/Log.h"
#include "registry/Constants.h"
#include "review/ReviewStore.h"
#include "table/pages/GamePages.h"
#include "ui/ReviewPage.h"
#include "world/Avatar.h"
#include "world/GameCodes.h"
#include "world/RegularRoom.h"

using namespace Qt::StringLiterals;

// The keeper's callback uses `this`, so the object must stay where it was built. A failed store is
// only logged and play goes on.
TableReview::TableReview(GamePages& pages, const HandModel& hand, QString dataDir)
    : _dataDir(std::move(dataDir))
    , _keeper([this](const review::DealRecord& deal) {
        if (!review::ReviewStore(_dataDir).add(deal))
            engine::log(u"the deal review could not be stored in "_s + _dataDir);
    })
    , _hint(hand)
{
    _page = pages.addPage(
        u"review"_s, std::make_unique<ReviewPage>(pages.node.child(u"page_review"_s)));
    pages.node.child(u"page_result/review"_s).onClick([this] { openReview(); });
}

TableReview::~TableReview() = default;

QStringList TableReview::elementPaths()
{
    QStringList paths { u"page_result/review"_s };
    paths.append(PageStack::pathsUnder(u"page_review"_s, ReviewPage::elementPaths()));
    return paths;
}

void TableReview::watchRoom(const std::shared_ptr<RegularRoom>& room)
{
    _room = room;
    _keeper.watchRoom(room);
}

void TableReview::watchMe(const std::shared_ptr<Avatar>& avatar)
{
    _keeper.watchMe(avatar);
}

void TableReview::openReview()
{
    // Before the round result comes the deal ending is still the current one; while the next
    // one is played, the sheet is the last deal's.
    const auto room = _room.lock();
    const bool playing = room && room->state() == RoomState::Playing;
    // The last deal is chosen only while playing and if there is one; in a first deal the current
    // one is shown. With neither, the page opens with an empty list.
    const auto& deal
        = _keeper.current() && !(playing && _keeper.last()) ? _keeper.current() : _keeper.last();
    if (deal)
        _page->showDeal(*deal);
    else
        _page->showDeals({});
}

void TableReview::update(const RegularRoom* room, bool myTurn)
{
    // The setting is read on each call, so switching it takes effect during a deal.
    _hint.update(room, myTurn, Constants::settings().practiceHint != 0);
}
