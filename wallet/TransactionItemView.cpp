/*
 * Turns a transaction into the texts and colours of one list row. amountOf and kindText are static
 * because the detail sheet uses them too, which keeps row and sheet in agreement on amount and
 * kind. bindViewData can be called again on the same row, and sets each of its texts anew.
 */
#include "wallet/TransactionItemView.h"

#include "core/util/TimeUtils.h"
#include "registry/MoneyText.h"
#include "registry/PlayerMessage.h"

#include <set>

using namespace Qt::StringLiterals;

TransactionItemView::TransactionItemView(engine::Node node)
    : node(std::move(node))
    , typeText(this->node.child(u"text_type"_s))
    , amountText(this->node.child(u"text_amount"_s))
    , dateText(this->node.child(u"text_date"_s))
    , destinationText(this->node.child(u"text_destination"_s))
    , transactionIdText(this->node.child(u"text_id"_s))
{
}

// The bonus is left out, so an entry that moves only the bonus balance gives 0.
std::int64_t TransactionItemView::amountOf(const ITransactionModel& data)
{
    return data.deposit + data.winnings;
}

QString TransactionItemView::kindText(const ITransactionModel& data)
{
    static const std::set<int> reasons { 101, 102, 103, 201, 202, 203, 204, 301, 302 };
    // Only the listed reasons have a label. Another reason below 200 shows just won or lost, and
    // one from 200 up gives an empty text.
    QString text = reasons.count(data.reason)
        ? PlayerMessage::text(u"text_transaction_reason_%1"_s.arg(data.reason))
        : QString();
    // An amount of 0 takes the same label as a gain.
    if (data.reason < 200)
        text += PlayerMessage::text(
            amountOf(data) >= 0 ? u"text_transaction_filter_1"_s : u"text_transaction_filter_2"_s);
    // The Pool label carries a leading space for the room titles it is also part of.
    return text.trimmed();
}

void TransactionItemView::bindViewData(const ITransactionModel& data, int index)
{
    // Kept so that TransationDetail can read the records back from its rows and find one by id.
    itemData = data;
    // A daily bonus or an inbox reward moves the bonus balance alone: the row shows that.
    const bool bonusOnly = data.deposit == 0 && data.winnings == 0 && data.bonus != 0;
    const std::int64_t amount = bonusOnly ? data.bonus : amountOf(data);
    // The stripe follows the index, so a row bound again in place needs its old index to keep its
    // background.
    node.child(u"bg"_s).setPicture(
        u"common"_s, index % 2 == 1 ? u"details_bg_title4"_s : u"details_bg_title3"_s);
    typeText.setText(kindText(data));
    QString shown = MoneyText::signedPaise(amount);
    // Credits green, debits rose; an order still running amber, a failed one red.
    QColor colour = amount >= 0 ? QColor(47, 208, 122) : QColor(255, 138, 138);
    // The state replaces the amount for deposits and withdrawals alike; other states, and entries
    // without an order, keep the amount.
    if (data.order && data.order->status == 2) {
        shown = PlayerMessage::text(u"text_Failed"_s);
        colour = QColor(255, 84, 84);
    } else if (data.order && data.order->status == 0) {
        shown = PlayerMessage::text(u"text_Processing"_s);
        colour = QColor(245, 197, 66);
    }
    amountText.setText(shown);
    amountText.setColor(colour);
    dateText.setText(TimeUtils::getDateTimeString(TimeUtils::GetDateTime(data.created_at)));
    // A nonzero deposit part decides the name even when winnings moved as well.
    destinationText.setText(PlayerMessage::text(bonusOnly ? u"text_bonus_balance"_s
            : data.deposit != 0                           ? u"text_Deposited_Balance"_s
                                                          : u"text_Winnings_Balance"_s));
    transactionIdText.setText(QString::fromStdString(data.transaction_id));
}
