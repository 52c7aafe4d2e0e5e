/*
 * Takes a withdrawal from a typed amount to a sent request. The withdraw button checks the amount
 * against the cached profile and opens the account sheet of the chosen way. That sheet's confirm
 * checks the account, stores the request in withdrawData and shows a confirmation sheet over it,
 * whose own confirm sends the stored request as a flow. An answer closes the sheets. Without one
 * they stay open, and _unsettled keeps the details and the request id, so that a repeat with equal
 * details goes out under the same id.
 */
#include "wallet/WithdrawPanel.h"

#include "api/UserApi.h"
#include "api/WalletApi.h"
#include "core/Config.h"
#include "engine/FlowFailure.h"
#include "net/HttpUtils.h"
#include "registry/Constants.h"
#include "registry/MoneyText.h"
#include "registry/PlayerMessage.h"
#include "ui/ButtonLock.h"
#include "ui/PageStack.h"
#include "wallet/AccountCheck.h"
#include "wallet/AmountRules.h"
#include "wallet/WithdrawalNet.h"

#include <QColor>

using namespace Qt::StringLiterals;

namespace {

const PresetAmounts::Colours presetColours { QColor(73, 123, 242), Qt::white };

// The presets are built once, from the configuration the wallet scene starts with.
std::vector<int> presetAmounts()
{
    const auto& items = Config::gameConfig.withdraw_items;
    return std::vector<int>(items.begin(), items.end());
}

const QString contentPath = u"content"_s;
const QString bankPath = u"input_bank"_s;
const QString paytmPath = u"input_paytm"_s;
const QString upiPath = u"input_upi"_s;
const QString confirmBankPath = u"confirm_bank"_s;
const QString confirmPaytmPath = u"confirm_paytm"_s;
const QString confirmUpiPath = u"confirm_upi"_s;
const QString waysPath = u"content/ways"_s;
const QString resultPath = u"resultPanel"_s;
const QString balancePath = u"top/currentCoin/coin"_s;
const QString servicePath = u"top/service"_s;
const QString limitPath = u"content/withdrawCount/tip/Text"_s;
const QString inputPath = u"content/withdrawCount"_s;
const QString presetsPath = u"content/items"_s;
const QString withdrawPath = u"content/btn_withdraw"_s;
// Under each account sheet, and under each confirmation sheet.
const QStringList sheetPaths[] = {
    { u"confirm"_s, u"top/close"_s, u"bankInputfiled"_s, u"bankInputfiled/Text"_s,
        u"ifscInputfiled/Text"_s, u"nameInputfiled/Text"_s },
    { u"confirm"_s, u"top/close"_s, u"paytmInputfiled"_s },
    { u"confirm"_s, u"top/close"_s, u"upiInputfiled"_s },
};
const QStringList confirmationPaths { u"confirm"_s, u"cancel"_s, u"amount/value"_s,
    u"account/value"_s, u"net"_s, u"net/value"_s };

QString fieldText(const engine::Node& sheet, const QString& path)
{
    return sheet.child(path).text();
}

} // namespace

// The initialisers and the body write this->node because the parameter of the same name has
// already been moved into NormalPage.
WithdrawPanel::WithdrawPanel(engine::Node node, engine::Flows& flows)
    : NormalPage(std::move(node))
    , content(this->node.child(contentPath))
    , bankInput(this->node.child(bankPath))
    , paytmInput(this->node.child(paytmPath))
    , upiInput(this->node.child(upiPath))
    , reconfirmBank(this->node.child(confirmBankPath))
    , reconfirmPaytm(this->node.child(confirmPaytmPath))
    , reconfirmUpi(this->node.child(confirmUpiPath))
    , withdrawWay(this->node.child(waysPath))
    , resultView(this->node.child(resultPath), flows)
    , totalDepositText(this->node.child(balancePath))
    , limitText(this->node.child(limitPath))
    , valueInput(this->node.child(inputPath))
    , presets(this->node, this->node.child(presetsPath), presetAmounts(), presetColours,
          [this](engine::Node button, int amount) { onCashItemClick(button, amount); })
    , withdrawBtn(this->node.child(withdrawPath))
    , _flows(flows)
{
    valueInput.setProperty("placeholderText", PlayerMessage::text(u"text_withdraw_input"_s));
    bankInput.child(u"confirm"_s).onClick([this] { confirmBank(); });
    paytmInput.child(u"confirm"_s).onClick([this] { confirmPaytm(); });
    upiInput.child(u"confirm"_s).onClick([this] { confirmUPI(); });
    withdrawWay.onPick([this](int position) { toggleSelect(position); });
    for (engine::Node sheet : { bankInput, paytmInput, upiInput }) {
        sheet.blockInput();
        sheet.child(u"top/close"_s).onClick([this] { closeInput(); });
    }
    for (engine::Node sheet : { reconfirmBank, reconfirmPaytm, reconfirmUpi }) {
        sheet.blockInput();
        sheet.child(u"cancel"_s).onClick([this] { closeReconfirm(); });
    }
    // Each confirmation is paired with the account sheet it came from, so that sendWithdraw can
    // lock the confirm buttons of both.
    reconfirmBank.child(u"confirm"_s).onClick([this] { reconfirm(bankInput, reconfirmBank); });
    reconfirmPaytm.child(u"confirm"_s).onClick([this] { reconfirm(paytmInput, reconfirmPaytm); });
    reconfirmUpi.child(u"confirm"_s).onClick([this] { reconfirm(upiInput, reconfirmUpi); });
    this->node.child(servicePath).onClick([] { Constants::native().showConversations(); });
    withdrawBtn.onClick([this] { onWithdrawBtnClick(); });
    // Runs when editing ends, not on each keystroke, so that a number half typed, such as 1 on the
    // way to 150, is not corrected under the player's fingers.
    valueInput.onEditEnd([this] { onValueInput(); });
}

QStringList WithdrawPanel::elementPaths()
{
    QStringList paths { contentPath, waysPath, balancePath, servicePath, limitPath, inputPath,
        presetsPath, withdrawPath };
    const QString sheets[] = { bankPath, paytmPath, upiPath };
    const QString confirmations[] = { confirmBankPath, confirmPaytmPath, confirmUpiPath };
    // The three lists run in step: bank, Paytm, UPI. An entry moved in one of them must move in
    // sheetPaths and the others too, or a sheet is checked for another sheet's fields.
    for (size_t i = 0; i < std::size(sheets); ++i) {
        paths += PageStack::pathsUnder(sheets[i], sheetPaths[i]);
        paths += PageStack::pathsUnder(confirmations[i], confirmationPaths);
    }
    // Only the bank confirmation repeats the IFSC and the holder's name, so these two are not in
    // the shared list.
    paths += PageStack::pathsUnder(confirmBankPath, { u"ifsc/value"_s, u"holdername/value"_s });
    paths += PageStack::pathsUnder(resultPath, OrderResultView::elementPaths());
    return paths;
}

// Undoes the end of a successful sendWithdraw, which hides the form and shows the result in its
// place.
void WithdrawPanel::resetView()
{
    content.show();
    resultView.node.hide();
}

void WithdrawPanel::bindViewData(const IUserModel& profile)
{
    // The figure shown is the winnings, in paise: the same value that onWithdrawBtnClick holds the
    // typed amount against.
    totalDepositText.setText(MoneyText::paise(profile.winnings));
    limitText.setText(QString::number(profile.withdraw_limit));
}

void WithdrawPanel::initWithdrawWay(const std::vector<std::string>& list)
{
    // offer() gives 0 when none of the ways is offered; the selection then stays as it was.
    if (const int first = withdrawWay.offer(list))
        toggleSelect(first);
}

void WithdrawPanel::updateKycdoc(const std::optional<IKycdocModel>& kycdoc)
{
    // Drops the first two characters and keeps at most ten of the rest, so "910000012345" becomes
    // "0000012345". A record without a number leaves the earlier value in place.
    if (kycdoc && !kycdoc->mobile_no.empty())
        accountKycStr = QString::fromStdString(kycdoc->mobile_no).mid(2, 10);
}

void WithdrawPanel::toggleSelect(int index)
{
    defaultWithdrawIndex = index;
    withdrawWay.mark(index);
}

void WithdrawPanel::onCashItemClick(engine::Node button, int amount)
{
    presets.choose(button);
    valueInput.setText(QString::number(amount));
}

void WithdrawPanel::onValueInput()
{
    const GameConfig& config = Config::gameConfig;
    const AmountRules::Corrected amount = AmountRules::correct(
        valueInput.text(), config.min_withdraw_amount, config.max_withdraw_amount);
    if (amount.corrected)
        valueInput.setText(amount.input);
}

int WithdrawPanel::typedAmount() const
{
    // Text that is not a whole number counts as 0. The withdraw button tests the range before it
    // relies on this value.
    return int(AmountRules::wholeNumber(valueInput.text()).value_or(0));
}

// Nothing is sent from here. The checks run from the account's status through the amount's range
// and the withdrawals left to the winnings, and the first that fails shows its message and stops.
// Without a cached profile there is nothing to check against and the tap does nothing.
void WithdrawPanel::onWithdrawBtnClick()
{
    const auto& profile = UserApi::userProfileCache;
    if (!profile)
        return;
    // Tests a single bit whatever the others hold: a status of 6 is refused here, a status of 3
    // goes on.
    if (profile->status & 4) {
        PlayerMessage::show(u"Unknow Error"_s);
        return;
    }
    const GameConfig& config = Config::gameConfig;
    if (!AmountRules::inRange(
            valueInput.text(), config.min_withdraw_amount, config.max_withdraw_amount)) {
        PlayerMessage::showText(u"text_recharge_value_err"_s);
        return;
    }
    // Counts the withdrawals still allowed, not money; sendWithdraw takes one off after each
    // success it books in the cache.
    if (profile->withdraw_limit <= 0) {
        PlayerMessage::showText(u"text_out_withdrawals"_s);
        return;
    }
    // Winnings are in paise and the typed amount is in rupees, hence the conversion: 500 typed
    // needs winnings of at least 50000, and exactly 50000 is enough.
    if (profile->winnings < MoneyText::toPaise(typedAmount())) {
        PlayerMessage::showText(u"text_withdraw_value_out"_s);
        return;
    }
    bankInput.child(u"bankInputfiled"_s).setText({});
    paytmInput.child(u"paytmInputfiled"_s).setText({});
    upiInput.child(u"upiInputfiled"_s).setText({});
    // The sheet is chosen by position, not by name, so the children of "ways" must stay in the
    // order bank, Paytm, UPI. With any other position, 0 included, no sheet opens.
    if (defaultWithdrawIndex == 1)
        bankInput.show();
    else if (defaultWithdrawIndex == 2)
        paytmInput.show();
    else if (defaultWithdrawIndex == 3)
        upiInput.show();
}

// The account is checked before anything is stored, so a refusal leaves withdrawData and the open
// sheet as they were. The account sheet is not hidden on success: it stays under the confirmation,
// and cancelling there brings the player back to it.
void WithdrawPanel::confirmBank()
{
    const QString account = fieldText(bankInput, u"bankInputfiled/Text"_s);
    const QString ifsc = fieldText(bankInput, u"ifscInputfiled/Text"_s);
    const QString holder = fieldText(bankInput, u"nameInputfiled/Text"_s);
    if (const auto refused = AccountCheck::bank(account, ifsc, holder)) {
        PlayerMessage::show(*refused);
        return;
    }
    WithdrawModel request;
    request.amount = typedAmount();
    request.mode = "BANK";
    request.bankAccount = account.toStdString();
    request.ifsc = ifsc.toStdString();
    request.holderName = holder.toStdString();
    // Replaces the whole stored request. Each way starts from a new WithdrawModel, so an account
    // typed for another way earlier cannot travel along with this one.
    withdrawData = request;
    reconfirmBank.child(u"ifsc/value"_s).setText(ifsc);
    reconfirmBank.child(u"holdername/value"_s).setText(holder);
    showConfirmation(reconfirmBank, account);
}

void WithdrawPanel::confirmPaytm()
{
    const QString number = fieldText(paytmInput, u"paytmInputfiled"_s);
    if (const auto refused = AccountCheck::paytm(number)) {
        PlayerMessage::show(*refused);
        return;
    }
    WithdrawModel request;
    request.amount = typedAmount();
    request.mode = "PAYTM";
    request.paytm = number.toStdString();
    request.holderName = request.bankAccount = request.ifsc = std::string();
    withdrawData = request;
    showConfirmation(reconfirmPaytm, number);
}

void WithdrawPanel::confirmUPI()
{
    const QString address = fieldText(upiInput, u"upiInputfiled"_s);
    if (const auto refused = AccountCheck::upi(address)) {
        PlayerMessage::show(*refused);
        return;
    }
    WithdrawModel request;
    request.amount = typedAmount();
    request.mode = "UPI";
    request.vpa = address.toStdString();
    request.holderName = request.bankAccount = request.ifsc = std::string();
    withdrawData = request;
    showConfirmation(reconfirmUpi, address);
}

void WithdrawPanel::showConfirmation(engine::Node sheet, const QString& account)
{
    sheet.child(u"amount/value"_s).setText(MoneyText::rupees(typedAmount()));
    sheet.child(u"account/value"_s).setText(account);
    const GameConfig& config = Config::gameConfig;
    // Tests that both rates are present, not that they are above zero: a rate of 0 still shows the
    // net amount, while one missing rate hides the line.
    const bool ratesKnown = config.withdraw_commission_rate && config.withdraw_tax_rate;
    engine::Node net = sheet.child(u"net"_s);
    net.setVisible(ratesKnown);
    if (ratesKnown)
        net.child(u"value"_s)
            .setText(MoneyText::paise(netPaise(
                typedAmount(), *config.withdraw_commission_rate, *config.withdraw_tax_rate)));
    sheet.show();
}

void WithdrawPanel::closeInput()
{
    for (engine::Node sheet : { bankInput, paytmInput, upiInput })
        sheet.hide();
}

void WithdrawPanel::closeReconfirm()
{
    for (engine::Node sheet : { reconfirmBank, reconfirmPaytm, reconfirmUpi })
        sheet.hide();
}

// Closes one layer per call: the confirmation, then the account sheet under it, then the page.
// Confirmations are tested first because the account sheet below is still visible; the other order
// would close it and leave the confirmation standing alone.
void WithdrawPanel::onClosePageActive()
{
    for (const engine::Node& sheet : { reconfirmBank, reconfirmPaytm, reconfirmUpi })
        if (sheet.isVisible())
            return closeReconfirm();
    for (const engine::Node& sheet : { bankInput, paytmInput, upiInput })
        if (sheet.isVisible())
            return closeInput();
    close();
}

// Presses the confirm button of the topmost sheet, or the withdraw button when no sheet is open.
// The confirmations lead the list for the same reason as in onClosePageActive: otherwise Enter
// would confirm the account sheet again and never send the request.
void WithdrawPanel::onEnterKey()
{
    for (const engine::Node& sheet :
        { reconfirmBank, reconfirmPaytm, reconfirmUpi, bankInput, paytmInput, upiInput })
        if (sheet.isVisible()) {
            sheet.child(u"confirm"_s).performClick();
            return;
        }
    withdrawBtn.performClick();
}

void WithdrawPanel::reconfirm(engine::Node sheet, engine::Node confirmation)
{
    _flows.spawn(u"reconfirm"_s, sendWithdraw(sheet, confirmation));
}

// The nodes are taken by value because the coroutine goes on after the click handler that started
// it has returned; reference parameters would dangle after the first suspension.
engine::Task<> WithdrawPanel::sendWithdraw(engine::Node sheet, engine::Node confirmation)
{
    if (!withdrawData)
        co_return;
    // Copied so that the request sent, the comparison with _unsettled and the debit below all use
    // the same details, even if withdrawData changes during the wait.
    const WithdrawModel request = *withdrawData;
    // A retry of a request whose outcome was not known: the balance shown since was fetched
    // from the server and may already carry its debit.
    const bool retry = _unsettled && _unsettled->details == request;
    // Stored before sending, so the id is still there if no reply comes. Say 500 to one account
    // goes unanswered: 500 to that account again keeps the id, while 600 gets a new id and the
    // earlier request is no longer tracked.
    if (!retry)
        _unsettled = UnsettledRequest { request, HttpUtils::newRequestId() };
    CommonResult<ITransactionModel> reply;
    {
        // Both confirm buttons stay locked until this block is left, so a second tap cannot start
        // another send while this one is out. On the path without a reply that includes the
        // profile refresh.
        ButtonLock accountConfirm(sheet.child(u"confirm"_s));
        ButtonLock confirm(confirmation.child(u"confirm"_s));
        // A default reply looks the same as a refusal, so the flag records whether one came. It
        // also moves the handling out of the catch block, where co_await is not allowed.
        bool answered = false;
        try {
            reply = co_await WalletApi::withdraw(request, _unsettled->requestId);
            answered = true;
        } catch (...) {
            engine::logFailure(u"withdrawal: request failed"_s);
        }
        if (!answered) {
            // No reply: the server may have booked the request. The form and sheets stay, and
            // the buttons come back once the balance is fresh; a retry of the same details is
            // the same request.
            PlayerMessage::showText(u"text_withdraw_unconfirmed"_s);
            co_await refreshAfterUnknownOutcome();
            co_return;
        }
    }
    // Any answer settles the request, a refusal too, so the next attempt gets a new id even with
    // the same details.
    _unsettled.reset();
    closeInput();
    closeReconfirm();
    if (!reply.succ || !reply.data) {
        PlayerMessage::show(QString::fromStdString(reply.msg));
        co_return;
    }
    // Books the withdrawal in the cached profile without waiting for a fetch. For 500 rupees,
    // winnings of 80000 paise become 30000, total_withdraw grows by 50000 and a limit of 3 becomes
    // 2. A retry skips this, or the same amount could be taken off twice.
    if (auto& profile = UserApi::userProfileCache; profile && !retry) {
        profile->total_withdraw += MoneyText::toPaise(request.amount);
        profile->winnings -= MoneyText::toPaise(request.amount);
        profile->withdraw_limit -= 1;
    }
    // Posted after the cache has changed, so a listener that reads it finds the new figures.
    // WalletScene responds by fetching the profile again for the balance page.
    Constants::EventBus().Post(u"user_profile_update"_s);
    content.hide();
    resultView.node.show();
    resultView.bindViewData(*reply.data);
}

// Fills this page's own figures directly. The event at the end is posted whether or not the fetch
// worked, and makes WalletScene run its own update, which has retries.
engine::Task<> WithdrawPanel::refreshAfterUnknownOutcome()
{
    try {
        const auto reply = co_await UserApi::getProfile();
        if (reply.succ && reply.data)
            bindViewData(*reply.data);
    } catch (...) {
        // Still no connection: the buttons come back all the same, and a retry is safe.
        engine::logFailure(u"withdrawal: profile refresh failed"_s);
    }
    Constants::EventBus().Post(u"user_profile_update"_s);
}
