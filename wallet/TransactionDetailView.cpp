/*
 * Fills the sheet's label rows from one transaction and lets the player ask for its current
 * status. The constructor collects the rows by position, and bindViewData relies on those
 * positions, with one layout for withdrawals and another for everything else. A refresh does not
 * rebind the sheet itself: it posts the new record as a "data_refresh" event, and
 * TransationDetail, which listens for it, updates both the list row and this sheet.
 */
#include "wallet/TransactionDetailView.h"

#include "api/WalletApi.h"
#include "core/util/TimeUtils.h"
#include "registry/Constants.h"
#include "registry/MoneyText.h"
#include "registry/PlayerMessage.h"
#include "ui/ButtonLock.h"
#include "wallet/DepositAnalytics.h"
#include "wallet/TransactionItemView.h"
#include "wallet/WithdrawalNet.h"

using namespace Qt::StringLiterals;

// The node parameter is moved from, so lookups go through this->node. The click handlers capture
// `this`, so the view must stay at its address while they can fire.
TransactionDetailView::TransactionDetailView(engine::Node node, engine::Flows& flows)
    : node(std::move(node))
    , detail(this->node.child(u"content/view_detail"_s))
    , _flows(flows)
{
    for (const engine::Node& row : this->node.child(u"content/bg"_s).children())
        labels.emplace_back(row);
    // bindViewData indexes rows 0 to 8 without a check, so a sheet with fewer is refused here.
    if (labels.size() < 9)
        throw std::runtime_error("the transaction sheet needs nine label rows");
    this->node.blockInput();
    this->node.child(u"bg/top/close"_s).onClick([this] { this->node.hide(); });
    this->node.child(u"content/Button"_s).onClick([this] { onContactUsBtnClick(); });
    detail.refreshBtn.onClick([this] { onRefreshTransaction(); });
}

// `title` is a message key and is looked up; `text` is shown as it stands.
void TransactionDetailView::label(size_t index, const QString& title, const QString& text)
{
    labels[index].titleText.setText(PlayerMessage::text(title));
    labels[index].valueText.setText(text);
}

// Leaves the row's title as it was.
void TransactionDetailView::value(size_t index, const QString& text)
{
    labels[index].valueText.setText(text);
}

// The sheet is reused for one record after another, so each bind has to undo what the one before
// hid, showed or retitled.
void TransactionDetailView::bindViewData(const ITransactionModel& data)
{
    transaction = data;
    // Shown again below only for orders of type 1 or 2.
    detail.node.hide();
    const std::int64_t amount = TransactionItemView::amountOf(data);
    value(0, QString::fromStdString(data.transaction_id));
    value(1, TimeUtils::getDateTimeString(TimeUtils::GetDateTime(data.created_at)));
    value(2, TransactionItemView::kindText(data));
    // The first nonzero part names the balance: winnings of 300 and a deposit of 200 show the
    // winnings balance beside an amount of 500.
    QString balance;
    if (data.winnings != 0)
        balance = PlayerMessage::text(u"text_Winnings_Cash_Balance"_s);
    else if (data.deposit != 0)
        balance = PlayerMessage::text(u"text_Deposit_Cash_Balance"_s);
    else if (data.bonus != 0)
        balance = PlayerMessage::text(u"text_bonus_balance"_s);
    label(3, amount < 0 ? u"text_From"_s : u"text_To"_s, balance);
    value(4, MoneyText::signedPaise(amount));
    // An earlier bind may have hidden these rows. Row 8 is left out because only a withdrawal uses
    // it.
    for (size_t i = 5; i < 8; ++i)
        labels[i].node.show();

    if (data.order && data.order->type == 2) {
        const IOrderModel& order = *data.order;
        detail.node.show();
        detail.bindViewData(order);
        labels[4].titleText.setText(PlayerMessage::text(u"text_Withdrawal_Amount"_s));
        label(5, u"text_Withdrawal_To"_s, payeeText(order));
        // Commission and tax are formatted as rupees, while the net amount is in paise.
        label(6, u"text_Commission"_s, MoneyText::rupees(order.commission));
        value(7, MoneyText::rupees(order.tax_amount));
        labels[8].node.show();
        value(8, MoneyText::paise(netPaise(order)));
        // A payout the bank returned comes back whole: nothing was withheld, nothing received.
        if (order.status == 3)
            for (size_t i = 6; i < 9; ++i)
                labels[i].node.hide();
        return;
    }
    if (data.order && data.order->type == 1) {
        detail.node.show();
        detail.bindViewData(*data.order);
        labels[4].titleText.setText(PlayerMessage::text(u"text_Deposit_Amount"_s));
    } else {
        labels[4].titleText.setText(PlayerMessage::text(u"text_Amount"_s));
    }
    // Row 5 needs its title set as well, since a withdrawal bound earlier leaves its payee title
    // there.
    label(5, u"text_Bonus"_s, MoneyText::signedPaise(data.bonus));
    for (size_t i = 6; i < labels.size(); ++i)
        labels[i].node.hide();
}

// A mobile number takes precedence over the pay account. Its first two characters are skipped and
// up to ten kept, so twelve characters show as the last ten.
QString TransactionDetailView::payeeText(const IOrderModel& order)
{
    const QString mobile = QString::fromStdString(order.mobile_no);
    if (!mobile.isEmpty())
        return PlayerMessage::text(u"text_Paytm_Wallet"_s) + mobile.mid(2, 10);
    // The pay account is a bank account or a UPI ID; only a UPI ID has an "@".
    const QString account = QString::fromStdString(order.pay_account);
    return PlayerMessage::text(
               account.contains(u'@') ? u"text_UPI_Account"_s : u"text_Bank_Account"_s)
        + account;
}

// The message is built from rows 0 to 2 as displayed, so bindViewData must have run first.
void TransactionDetailView::onContactUsBtnClick()
{
    const QString text = PlayerMessage::text(u"text_Transaction_id"_s) + u": "_s
        + labels[0].valueText.text() + u'\n' + PlayerMessage::text(u"text_Date"_s) + u": "_s
        + labels[1].valueText.text() + u'\n' + PlayerMessage::text(u"text_Reason"_s) + u": "_s
        + labels[2].valueText.text();
    Constants::native().showConversations();
    Constants::native().sendMessage(u"transaction"_s, text);
}

void TransactionDetailView::onRefreshTransaction()
{
    _flows.spawn(u"onRefreshTransaction"_s, refresh(transaction));
}

// The record is taken by value, so the coroutine keeps its own copy if the sheet is bound to
// another transaction while the request runs.
engine::Task<> TransactionDetailView::refresh(ITransactionModel data)
{
    const bool deposit = data.order && data.order->type == 1;
    CommonResult<ITransactionModel> reply;
    {
        // The inner block limits the lock to the request: it ends before any message is shown, on
        // success and on failure alike.
        ButtonLock lock(detail.refreshBtn);
        if (deposit)
            reply = co_await WalletApi::refreshRechargeStatus(data.transaction_id);
        else
            reply = co_await WalletApi::refreshWithdrawStatus(data.transaction_id);
    }
    // A failed refresh shows the server's message and posts nothing, so the row and the sheet keep
    // their old state.
    if (!reply.succ || !reply.data) {
        PlayerMessage::show(QString::fromStdString(reply.msg));
        co_return;
    }
    const ITransactionModel fresh = *reply.data;
    // The listener casts the payload to ITransactionModel, so exactly that type has to be posted.
    Constants::EventBus().Post(u"data_refresh"_s, fresh);
    const QString statusMsg
        = fresh.order ? QString::fromStdString(fresh.order->status_msg) : QString();
    PlayerMessage::show(
        statusMsg.isEmpty() ? PlayerMessage::text(u"text_Transaction_Pending"_s) : statusMsg);
    // Only a deposit that the fresh record marks as completed is reported.
    if (fresh.order && fresh.order->type == 1 && fresh.order->status == 1)
        DepositAnalytics::reportSuccess(*fresh.order);
}
