/*
 * Fills the room panel from a room and lets a tap open the list of places. The room's concrete
 * class decides the name and the fee, and a practice room shows no money amounts. bindViewData can
 * run again on the same panel, as RoomSync does on each round change, because it resets the prize
 * part before filling it. It leaves in _toggles whether onPrizeClick has places to show.
 */
#include "table/RoomInfoView.h"

#include "registry/Constants.h"
#include "registry/MoneyText.h"
#include "world/DealRoom.h"
#include "world/PointRoom.h"
#include "world/PoolRoom.h"

using namespace Qt::StringLiterals;

RoomInfoView::RoomInfoView(engine::Node node_)
    : node(node_)
    , roomIdText(node_.child(u"text_room_id/Text"_s))
    , nameText(node_.child(u"text_name/Text"_s))
    , prizeNode(node_.child(u"prize"_s))
    , feeText(node_.child(u"label_fee/text_value"_s))
    , prizeText(node_.child(u"prize/text_value"_s))
    , moreIcon(node_.child(u"prize/icon_more"_s))
    , rankNode(node_.child(u"prize/rank"_s))
    , no1Text(node_.child(u"prize/rank/text_no_1"_s))
    , no2Text(node_.child(u"prize/rank/text_no_2"_s))
{
    prizeNode.onClick([this] { onPrizeClick(); });
}

void RoomInfoView::bindViewData(const RegularRoom& room)
{
    const auto& i18n = Constants::i18n();
    roomIdText.setText(QString::number(room.room_id()) + u'-' + QString::number(room.mode()));
    const bool cash = !room.isPracticeMode();
    // This text stays for a practice room; a cash room of a known kind replaces it below.
    QString fee = i18n.text(u"text_level_0"_s);
    if (const auto* points = dynamic_cast<const PointRoom*>(&room)) {
        nameText.setText(i18n.text(u"text_transaction_reason_101"_s));
        if (cash)
            fee = MoneyText::shortForm(points->multi());
    } else if (const auto* pool = dynamic_cast<const PoolRoom*>(&room)) {
        // An s_top of 201 in round 2 gives "201", the translated text, then "-2".
        nameText.setText(QString::number(pool->s_top())
            + i18n.text(u"text_transaction_reason_102"_s) + u'-' + QString::number(room.round()));
        if (cash)
            fee = MoneyText::shortForm(room.e_fee());
    } else if (const auto* deals = dynamic_cast<const DealRoom*>(&room)) {
        // An r_top of 3 in round 2 makes the name end in "2/3".
        nameText.setText(i18n.text(u"text_B_of"_s) + QString::number(deals->r_top())
            + i18n.text(u"text_deals"_s) + QString::number(room.round()) + u'/'
            + QString::number(deals->r_top()));
        if (cash)
            fee = MoneyText::shortForm(room.e_fee());
    }
    feeText.setText(fee);
    // A Points table stakes a value per point, not an entry fee.
    node.child(u"label_fee/text_title"_s)
        .setText(i18n.text(
            dynamic_cast<const PointRoom*>(&room) ? u"text_point_value"_s : u"text_entry_fee"_s));
    // Everything starts hidden, so the early returns below leave no prize from an earlier bind,
    // and an open list of places closes.
    _toggles = false;
    prizeNode.hide();
    rankNode.hide();
    if (!cash)
        return;
    const std::vector<PrizeItem> prizes = room.prize();
    if (prizes.empty())
        return;
    prizeNode.show();
    // The total covers all prizes, while only the first two get a line of their own: 600, 300 and
    // 100 pass 1000 to shortForm. More than one prize is also what makes prizes[1] valid.
    if (prizes.size() > 1) {
        moreIcon.show();
        double sum = 0;
        for (const PrizeItem& prize : prizes)
            sum += prize.coin;
        prizeText.setText(MoneyText::shortForm(sum));
        no1Text.setText(i18n.text(u"text_prize_first"_s) + MoneyText::shortForm(prizes[0].coin));
        no2Text.setText(i18n.text(u"text_prize_second"_s) + MoneyText::shortForm(prizes[1].coin));
        _toggles = true;
    } else {
        moreIcon.hide();
        prizeText.setText(MoneyText::shortForm(prizes[0].coin));
    }
}

void RoomInfoView::onPrizeClick()
{
    // With one prize or none, a tap keeps the list of places hidden.
    if (_toggles)
        rankNode.setVisible(!rankNode.isVisible());
    else
        rankNode.hide();
}
