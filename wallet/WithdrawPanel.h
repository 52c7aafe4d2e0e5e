#pragma once

#include "api/UserModels.h"
#include "api/WalletModels.h"
#include "engine/Flows.h"
#include "ui/NormalPage.h"
#include "wallet/PresetAmounts.h"
#include "wallet/WayChoice.h"
#include "wallet/WithdrawResultView.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <string>
#include <vector>

// The withdrawal page: amount (preset or typed, corrected into the configured range), payout
// mode, the account sheet of the mode with its checks, the confirmation sheet, the request and
// the new order in `resultView`. Only winnings can be withdrawn.
class WithdrawPanel : public NormalPage {
public:
    WithdrawPanel(engine::Node node, engine::Flows& flows);
    // The elements of the page, relative to its node.
    static QStringList elementPaths();

    void resetView();
    void bindViewData(const IUserModel& profile);
    void initWithdrawWay(const std::vector<std::string>& list);
    void updateKycdoc(const std::optional<IKycdocModel>& kycdoc);

    void toggleSelect(int index);
    void onCashItemClick(engine::Node button, int amount);
    void onValueInput();
    void onWithdrawBtnClick();
    void confirmBank();
    void confirmPaytm();
    void confirmUPI();
    void closeInput();
    void closeReconfirm();
    // The back key closes an open sheet first, then the page; Enter is the confirm button of
    // the sheet on top, else the withdraw button.
    void onClosePageActive() override;
    void onEnterKey() override;

    engine::Node content;
    engine::Node bankInput;
    engine::Node paytmInput;
    engine::Node upiInput;
    engine::Node reconfirmBank;
    engine::Node reconfirmPaytm;
    engine::Node reconfirmUpi;
    WayChoice withdrawWay; // BANK, PAYTM, UPI
    int defaultWithdrawIndex = 0;
    WithdrawResultView resultView;
    engine::Node totalDepositText;
    engine::Node limitText;
    engine::Node valueInput;
    PresetAmounts presets;
    engine::Node withdrawBtn;
    std::optional<WithdrawModel> withdrawData;
    QString accountKycStr;

private:
    // Sends the waiting request; the confirm buttons of the mode's account sheet and
    // confirmation sheet stay unusable while it runs.
    void reconfirm(engine::Node sheet, engine::Node confirmation);
    engine::Task<> sendWithdraw(engine::Node sheet, engine::Node confirmation);
    void showConfirmation(engine::Node sheet, const QString& account);
    int typedAmount() const;
    // After a request that got no reply: the balance and withdrawals left as the server has them.
    engine::Task<> refreshAfterUnknownOutcome();

    // A request sent without a known outcome and its id: the same details sent again carry the
    // same id, so the server answers with the first outcome instead of booking it twice.
    struct UnsettledRequest {
        WithdrawModel details;
        std::string requestId;
    };
    std::optional<UnsettledRequest> _unsettled;
    engine::Flows& _flows;
};
