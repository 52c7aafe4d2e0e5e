/*
 * Takes a deposit from the amount to the payment page and back to the order's outcome. Presets and
 * typing both feed the input field, from which the breakdown and the request are computed. The
 * chosen way to pay is kept by name and sent with the amount to get a payment link. Once the link
 * is handed over, paymentReturn waits for the player to come back, and the server is then asked
 * for the order's status. The form and the result view take turns: open shows the form, and
 * showOrderOutcome swaps in the result.
 */
#include "wallet/RechargePanel.h"

#include "api/UserApi.h"
#include "api/WalletApi.h"
#include "core/Config.h"
#include "engine/Delay.h"
#include "engine/OpenUrl.h"
#include "registry/Constants.h"
#include "registry/MoneyText.h"
#include "registry/PlayerMessage.h"
#include "ui/ButtonLock.h"
#include "ui/PageStack.h"
#include "wallet/AmountRules.h"
#include "wallet/CashbackHint.h"
#include "wallet/DepositAnalytics.h"

#include <QClipboard>
#include <QColor>
#include <QDateTime>
#include <QGuiApplication>

using namespace Qt::StringLiterals;

namespace {

const QString contentPath = u"content"_s;
const QString resultPath = u"resultPanel"_s;
const QString balancePath = u"top/currentCoin/coin"_s;
const QString servicePath = u"top/service"_s;
// Ends in a slash because the element names below are appended directly to it.
const QString breakdownPath = u"content/totalget/"_s;
const QString breakdownNames[] = { u"totalget"_s, u"cashcount"_s, u"gstvalue"_s, u"depositcount"_s,
    u"bonuscount"_s, u"Button"_s };
const QString inputPath = u"content/rechargeCount"_s;
const QString inputErrorPath = u"content/rechargeCount/error"_s;
const QString presetsPath = u"content/items"_s;
const QString addCashPath = u"content/addcash"_s;
const QString waysPath = u"content/ways"_s;
const QString hintPath = u"hit"_s;
const QString hintTextPath = u"hit/Content/Text"_s;
// The deposit's preset amounts, in rupees.
const std::vector<int> presetAmounts { 100, 200, 500, 1000, 2000, 5000 };
const PresetAmounts::Colours presetColours { Qt::white, QColor(252, 190, 13) };

} // namespace

// The parameter node has been moved into the base class by the time the members are built, so they
// look up their elements through this->node.
RechargePanel::RechargePanel(engine::Node node, engine::Flows& flows)
    : NormalPage(std::move(node))
    , content(this->node.child(contentPath))
    , resultView(this->node.child(resultPath))
    , totalDepositText(this->node.child(balancePath))
    , totalText(this->node.child(breakdownPath + u"totalget"_s))
    , cashText(this->node.child(breakdownPath + u"cashcount"_s))
    , GstText(this->node.child(breakdownPath + u"gstvalue"_s))
    , depositText(this->node.child(breakdownPath + u"depositcount"_s))
    , bounsText(this->node.child(breakdownPath + u"bonuscount"_s))
    , valueInput(this->node.child(inputPath))
    , inputErrorText(this->node.child(inputErrorPath))
    , presets(this->node, this->node.child(presetsPath), presetAmounts, presetColours,
          [this](engine::Node item, int amount) { onCashItemClick(item, QString::number(amount)); })
    , addCashBtn(this->node.child(addCashPath))
    , rechargeWays(this->node.child(waysPath))
    , hit(this->node.child(hintPath))
    , paymentReturn([this](const std::string& id) {
        // open puts the form back and hides an older result; the result view replaces it again
        // when the server's answer arrives.
        RechargeCallBackData data;
        data.status = "return";
        open();
        onRechargeCallback(data, id);
    })
    , _flows(flows)
{
    valueInput.setProperty("placeholderText", PlayerMessage::text(u"text_recharge_input"_s));
    rechargeWays.onPick([this](int position) { toggleSelect(rechargeWays.nameAt(position)); });
    addCashBtn.onClick([this] { onAddCashBtnClick(); });
    mainButton = addCashBtn;
    // Leaving the field corrects its text, while typing only moves the breakdown, so the text does
    // not change under the player's hands.
    valueInput.onEditEnd([this] { onValueInput(false); });
    valueInput.onTextEdited([this] { onValueTyped(); });
    this->node.child(breakdownPath + u"Button"_s).onClick([this] { showCashbackHint(); });
    hit.onClick([this] { hit.hide(); });
    hit.setPlainCursor();
    this->node.child(servicePath).onClick([] { Constants::native().showConversations(); });
}

QStringList RechargePanel::elementPaths()
{
    QStringList paths { contentPath, balancePath, servicePath, inputPath, inputErrorPath,
        presetsPath, addCashPath, waysPath, hintPath, hintTextPath };
    for (const QString& name : breakdownNames)
        paths.append(breakdownPath + name);
    paths += PageStack::pathsUnder(resultPath, OrderResultView::elementPaths());
    return paths;
}

void RechargePanel::open()
{
    NormalPage::open();
    content.show();
    resultView.node.hide();
    if (!_waysLoaded) {
        // Set before the flow starts, so opening the page again while the request runs does not
        // send a second one.
        _waysLoaded = true;
        _flows.spawn(u"getRechargeMethod"_s, getRechargeMethod());
    }
}

// Leaves the form's own visibility alone; open shows it again.
void RechargePanel::resetView()
{
    resultView.node.hide();
}

void RechargePanel::bindViewData(const IUserModel& profile)
{
    totalDepositText.setText(MoneyText::paise(profile.deposit));
    // Every fresh profile sets the rate again: after a completed deposit the first-deposit
    // bonus is no longer paid, and the breakdown must not promise it.
    depositRate = AmountRules::firstDepositRate(double(profile.total_deposit), profile.created_at,
        QDateTime::currentSecsSinceEpoch(), Config::gameConfig.first_deposit_rate);
    // The new rate changes the figures for an amount already entered, so they are computed again;
    // an empty field has nothing to refresh.
    if (!valueInput.text().isEmpty())
        showBreakdown(typedAmount());
}

// Gives the amount as the limits would correct it, without changing the field or showing an error.
long long RechargePanel::typedAmount() const
{
    const GameConfig& config = Config::gameConfig;
    return AmountRules::correct(
        valueInput.text(), config.min_recharge_amount, config.max_recharge_amount)
        .amount;
}

void RechargePanel::showBreakdown(long long amount)
{
    const AmountRules::Breakdown shown
        = AmountRules::breakdown(amount, Config::gameConfig, depositRate);
    GstText.setText(shown.gst);
    depositText.setText(shown.deposit);
    totalText.setText(shown.total);
    cashText.setText(shown.cash);
    bounsText.setText(shown.bonus);
}

void RechargePanel::initRechargeWay(const std::vector<std::string>& list)
{
    // Position 0 means that there is no way to select, so the former choice stays.
    if (const int first = rechargeWays.offer(list))
        toggleSelect(rechargeWays.nameAt(first));
}

void RechargePanel::toggleSelect(const QString& name)
{
    // This name is what processWebRecharge sends; the mark on the buttons only mirrors it.
    defaultRechargeWay = name;
    rechargeWays.mark(rechargeWays.positionOf(name));
}

// The field must be set before onValueInput, which reads the amount from there. Passing true keeps
// the mark that choose has just set.
void RechargePanel::onCashItemClick(engine::Node item, const QString& value)
{
    presets.choose(item);
    valueInput.setText(value);
    onValueInput(true);
}

void RechargePanel::onValueInput(bool isClick)
{
    const GameConfig& config = Config::gameConfig;
    if (!isClick)
        presets.clear();
    inputErrorText.hide();
    // Names both limits in one sentence; it is shown only if the amount had to be corrected.
    const QString hint = PlayerMessage::text(u"text_Eachtop_up1"_s)
        + MoneyText::rupees(config.min_recharge_amount) + PlayerMessage::text(u"text_To1"_s)
        + MoneyText::rupees(config.max_recharge_amount);
    const AmountRules::Corrected amount = AmountRules::correct(
        valueInput.text(), config.min_recharge_amount, config.max_recharge_amount);
    if (amount.corrected) {
        // The corrected text goes back into the field, so that the field, the breakdown and a
        // later request agree.
        valueInput.setText(amount.input);
        inputErrorText.setText(hint);
        inputErrorText.show();
    }
    showBreakdown(amount.amount);
}

// While the amount is typed, the breakdown follows it (what the end of editing will make of it);
// the input itself is corrected only at the end of editing. A typed amount is no preset's.
void RechargePanel::onValueTyped()
{
    presets.clear();
    showBreakdown(typedAmount());
}

void RechargePanel::onAddCashBtnClick()
{
    const auto& profile = UserApi::userProfileCache;
    // Without a loaded profile the status cannot be checked, so the tap does nothing.
    if (!profile)
        return;
    // Tests a single bit of the status: 2 and 3 are refused, while 1 and 4 pass.
    if (profile->status & 2) {
        PlayerMessage::show(u"Unknow Error"_s);
        return;
    }
    const GameConfig& config = Config::gameConfig;
    // Has to come before the request, because the result of wholeNumber is dereferenced below
    // without another check.
    if (!AmountRules::inRange(
            valueInput.text(), config.min_recharge_amount, config.max_recharge_amount)) {
        PlayerMessage::showText(u"text_recharge_value_err"_s);
        return;
    }
    _flows.spawn(u"addCash"_s, addCash(int(*AmountRules::wholeNumber(valueInput.text()))));
}

engine::Task<> RechargePanel::addCash(int amount)
{
    tryCount = amount;
    // The lock lives as long as this coroutine, so it spans the whole link request, including its
    // early returns.
    ButtonLock lock(addCashBtn);
    co_await processWebRecharge(amount);
}

// Ends in one of four ways: the server's message, an opened link, a refused link, or an offer to
// copy it. The return is expected only when the player has or is offered a link to pay with.
engine::Task<> RechargePanel::processWebRecharge(int amount)
{
    const auto reply
        = co_await WalletApi::getRechargeLink(amount, defaultRechargeWay.toStdString());
    if (!reply.succ || !reply.data) {
        PlayerMessage::show(QString::fromStdString(reply.msg));
        co_return;
    }
    const QUrl link(QString::fromStdString(reply.data->link));
    if (engine::openUrl(link)) {
        paymentReturn.expect(reply.data->transactionId);
        co_return;
    }
    if (!engine::isOpenableUrl(link))
        co_return; // refused as unsafe (and logged): nothing to offer
    // No browser or payment app took the link: say so and offer it to paste elsewhere. Coming
    // back to the app after paying shows the outcome, as after an opened link.
    paymentReturn.expect(reply.data->transactionId);
    // The link is captured by value, so the handler does not depend on this coroutine's frame.
    PlayerMessage::ask(PlayerMessage::text(u"text_payment_page_not_opened"_s), [link] {
        QGuiApplication::clipboard()->setText(link.toString());
        PlayerMessage::toast(u"text_payment_link_copied"_s);
    });
}

void RechargePanel::showCashbackHint()
{
    // The text is made at each tap, so it follows what cashbackHint gives at that moment.
    this->node.child(hintTextPath).setText(cashbackHint());
    hit.show();
}

void RechargePanel::onRechargeCallback(
    const RechargeCallBackData& data, const std::string& transactionId)
{
    (void)data; // the outcome is asked of the server, not taken from the call-back
    _flows.spawn(u"onRechargeCallback"_s, showOrderOutcome(transactionId));
}

// Takes the id by value: PaymentReturn passes a reference to a local string, which is gone by the
// time the delay ends.
engine::Task<> RechargePanel::showOrderOutcome(std::string transactionId)
{
    co_await engine::delay(0.1);
    const auto reply = co_await WalletApi::refreshRechargeStatus(transactionId);
    if (!reply.succ || !reply.data) {
        PlayerMessage::show(QString::fromStdString(reply.msg));
        co_return;
    }
    // The form gives way only after a good reply; on failure it stays in view with the message
    // over it.
    content.hide();
    resultView.node.show();
    resultView.bindViewData(*reply.data);
    // The reply may carry no order, and a pending or failed one is not reported as a success.
    if (reply.data->order && reply.data->order->status == 1)
        DepositAnalytics::reportSuccess(*reply.data->order);
}

// Started once by open. A good reply offers the ways and selects the first of them; a failed one
// shows the reason and leaves the selection untouched.
engine::Task<> RechargePanel::getRechargeMethod()
{
    const auto reply = co_await WalletApi::getRechargeMethods();
    if (!reply.succ || !reply.data) {
        PlayerMessage::show(
            PlayerMessage::text(u"text_failed_recharge"_s) + QString::fromStdString(reply.msg));
        co_return;
    }
    initRechargeWay(*reply.data);
}
