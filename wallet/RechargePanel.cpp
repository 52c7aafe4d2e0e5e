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
#include "wallet/AmountRules.h"
#include "wallet/CashbackHint.h"
#include "wallet/DepositAnalytics.h"

#include <QClipboard>
#include <QColor>
#include <QDateTime>
#include <QGuiApplication>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

const QString contentPath = u"content"_s;
const QString breakdownPath = u"content/totalget/"_s;
const QColor chosenColor(252, 190, 13);

} // namespace

RechargePanel::RechargePanel(engine::Node node, engine::Flows& flows)
    : NormalPage(std::move(node))
    , content(this->node.child(contentPath))
    , resultView(this->node.child(u"resultPanel"_s))
    , totalDepositText(this->node.child(u"top/currentCoin/coin"_s))
    , totalText(this->node.child(breakdownPath + u"totalget"_s))
    , cashText(this->node.child(breakdownPath + u"cashcount"_s))
    , GstText(this->node.child(breakdownPath + u"gstvalue"_s))
    , depositText(this->node.child(breakdownPath + u"depositcount"_s))
    , bounsText(this->node.child(breakdownPath + u"bonuscount"_s))
    , valueInput(this->node.child(u"content/rechargeCount"_s))
    , inputErrorText(this->node.child(u"content/rechargeCount/error"_s))
    , itemRoot(this->node.child(u"content/items"_s))
    , addCashBtn(this->node.child(u"content/addcash"_s))
    , rechargeWays(this->node.child(u"content/ways"_s))
    , hit(this->node.child(u"hit"_s))
    , paymentReturn([this](const std::string& id) {
        RechargeCallBackData data;
        data.status = "return";
        open();
        onRechargeCallback(data, id);
    })
    , _flows(flows)
{
    valueInput.setProperty("placeholderText", PlayerMessage::text(u"text_recharge_input"_s));
    for (engine::Node item : itemRoot.children()) {
        // The label is grouped ("1,000"); the amount is its digits.
        item.onClick(
            [this, item] { onCashItemClick(item, item.child(u"count"_s).text().remove(u',')); });
    }
    for (engine::Node way : rechargeWays.children()) {
        const QString name = way.name();
        way.onClick([this, name] { toggleSelect(name); });
    }
    addCashBtn.onClick([this] { onAddCashBtnClick(); });
    mainButton = addCashBtn;
    valueInput.onEditEnd([this] { onValueInput(false); });
    valueInput.onTextEdited([this] { onValueTyped(); });
    this->node.child(breakdownPath + u"Button"_s).onClick([this] { showCashbackHint(); });
    hit.onClick([this] { hit.hide(); });
    hit.setPlainCursor();
    this->node.child(u"top/service"_s).onClick([] { Constants::native().showConversations(); });
}

void RechargePanel::open()
{
    NormalPage::open();
    content.show();
    resultView.node.hide();
    if (!_waysLoaded) {
        _waysLoaded = true;
        _flows.spawn(u"getRechargeMethod"_s, getRechargeMethod());
    }
}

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
    if (!valueInput.text().isEmpty())
        showBreakdown(typedAmount());
}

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
    rechargeWays.show();
    std::optional<QString> first;
    for (engine::Node way : rechargeWays.children()) {
        way.hide();
        way.child(u"check"_s).hide();
        const std::string name = way.name().toStdString();
        if (std::find(list.begin(), list.end(), name) != list.end()) {
            way.show();
            if (!first)
                first = way.name();
        }
    }
    if (first)
        toggleSelect(*first);
}

void RechargePanel::toggleSelect(const QString& name)
{
    defaultRechargeWay = name;
    for (engine::Node way : rechargeWays.children())
        way.child(u"check"_s).setVisible(way.name() == name);
}

void RechargePanel::onCashItemClick(engine::Node item, const QString& value)
{
    for (engine::Node preset : itemRoot.children()) {
        preset.child(u"select"_s).hide();
        preset.child(u"count"_s).setColor(Qt::white);
    }
    item.child(u"select"_s).show();
    item.child(u"count"_s).setColor(chosenColor);
    valueInput.setText(value);
    onValueInput(true);
}

void RechargePanel::onValueInput(bool isClick)
{
    const GameConfig& config = Config::gameConfig;
    if (!isClick)
        for (engine::Node preset : itemRoot.children()) {
            preset.child(u"select"_s).hide();
            preset.child(u"count"_s).setColor(Qt::white);
        }
    inputErrorText.hide();
    const QString hint = PlayerMessage::text(u"text_Eachtop_up1"_s) + Constants::getRubi()
        + QString::number(config.min_recharge_amount) + PlayerMessage::text(u"text_To1"_s)
        + Constants::getRubi() + QString::number(config.max_recharge_amount);
    const AmountRules::Corrected amount = AmountRules::correct(
        valueInput.text(), config.min_recharge_amount, config.max_recharge_amount);
    if (amount.corrected) {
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
    for (engine::Node preset : itemRoot.children()) {
        preset.child(u"select"_s).hide();
        preset.child(u"count"_s).setColor(Qt::white);
    }
    showBreakdown(typedAmount());
}

void RechargePanel::onAddCashBtnClick()
{
    const auto& profile = UserApi::userProfileCache;
    if (!profile)
        return;
    if (profile->status & 2) {
        PlayerMessage::show(u"Unknow Error"_s);
        return;
    }
    const GameConfig& config = Config::gameConfig;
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
    ButtonLock lock(addCashBtn);
    co_await processWebRecharge(amount);
}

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
    PlayerMessage::ask(PlayerMessage::text(u"text_payment_page_not_opened"_s), [link] {
        QGuiApplication::clipboard()->setText(link.toString());
        PlayerMessage::toast(u"text_payment_link_copied"_s);
    });
}

void RechargePanel::showCashbackHint()
{
    hit.child(u"Content/Text"_s).setText(cashbackHint());
    hit.show();
}

void RechargePanel::onRechargeCallback(
    const RechargeCallBackData& data, const std::string& transactionId)
{
    (void)data; // the outcome is asked of the server, not taken from the call-back
    _flows.spawn(u"onRechargeCallback"_s, showOrderOutcome(transactionId));
}

engine::Task<> RechargePanel::showOrderOutcome(std::string transactionId)
{
    co_await engine::delay(0.1);
    const auto reply = co_await WalletApi::refreshRechargeStatus(transactionId);
    if (!reply.succ || !reply.data) {
        PlayerMessage::show(QString::fromStdString(reply.msg));
        co_return;
    }
    content.hide();
    resultView.node.show();
    resultView.bindViewData(*reply.data);
    if (reply.data->order && reply.data->order->status == 1)
        DepositAnalytics::reportSuccess(*reply.data->order);
}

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
