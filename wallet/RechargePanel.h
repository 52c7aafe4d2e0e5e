#pragma once

#include "api/UserModels.h"
#include "core/RechargeCallBackData.h"
#include "engine/Flows.h"
#include "ui/NormalPage.h"
#include "wallet/PaymentReturn.h"
#include "wallet/PresetAmounts.h"
#include "wallet/ResultView.h"
#include "wallet/WayChoice.h"

#include <QString>
#include <QStringList>
#include <string>
#include <vector>

// The deposit page: a preset or typed amount (corrected into the configured range), the
// breakdown of what it brings, the payment ways and the add-cash button, which asks for a payment
// link and hands it to the system. `resultView` shows one order's outcome after a payment
// call-back.
class RechargePanel : public NormalPage {
public:
    RechargePanel(engine::Node node, engine::Flows& flows);
    // The elements of the page, relative to its node.
    static QStringList elementPaths();

    void open() override;
    void resetView();
    void bindViewData(const IUserModel& profile);
    void initRechargeWay(const std::vector<std::string>& list);
    void onRechargeCallback(const RechargeCallBackData& data, const std::string& transactionId);

    void onCashItemClick(engine::Node item, const QString& value);
    void onValueInput(bool isClick);
    void onValueTyped();
    void onAddCashBtnClick();
    void toggleSelect(const QString& name);

    engine::Node content;
    ResultView resultView;
    engine::Node totalDepositText;
    engine::Node totalText;
    engine::Node cashText;
    engine::Node GstText;
    engine::Node depositText;
    engine::Node bounsText;
    engine::Node valueInput;
    engine::Node inputErrorText;
    PresetAmounts presets;
    engine::Node addCashBtn;
    WayChoice rechargeWays;
    engine::Node hit;
    QString defaultRechargeWay = QStringLiteral("GPAY");
    int tryCount = 0;
    double depositRate = 0;
    // The order of the payment link last handed to the system; coming back to the app from
    // its payment page shows its outcome.
    PaymentReturn paymentReturn;

private:
    engine::Task<> addCash(int amount);
    engine::Task<> processWebRecharge(int amount);
    engine::Task<> showOrderOutcome(std::string transactionId);
    engine::Task<> getRechargeMethod();
    void showCashbackHint();
    // The amount the typed text stands for once corrected into the range.
    long long typedAmount() const;
    // "You will get": the breakdown of `amount` rupees at the current first-deposit rate.
    void showBreakdown(long long amount);

    engine::Flows& _flows;
    bool _waysLoaded = false;
};
