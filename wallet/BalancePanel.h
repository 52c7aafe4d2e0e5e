#pragma once

#include "api/UserModels.h"
#include "ui/NormalPage.h"
#include "wallet/HintView.h"

#include <QPointF>
#include <QStringList>
#include <array>
#include <optional>

class WalletPanels;

// The wallet's home page: the total and the deposit, winnings and cash-back balances with their
// hints, and the ways to deposit, withdraw, verify (KYC) and see the transactions. Leaving it
// leaves the wallet.
class BalancePanel : public NormalPage {
public:
    BalancePanel(engine::Node node, WalletPanels& pages);
    // The elements of the page, relative to its node.
    static QStringList elementPaths();

    void bindViewData(const IUserModel& profile);
    void updateKycData(const std::optional<IKycdocModel>& kycdoc);
    void close() override;

    void onTransactionBtnClick();
    void onKycdocBtnClick();
    void onRechargeBtnClick();
    void onWithdrawBtnClick();
    void onInfo1BtnClick();
    void onInfo2BtnClick();
    void onInfo3BtnClick();

    // Over the left end of the row asked about (its icon, name and info button), so that the
    // bubble never hides an amount or a button.
    static inline const std::array<QPointF, 3> HINT_POS { QPointF(-430, -10), QPointF(-430, -92),
        QPointF(-430, -169) };

    WalletPanels& pages;
    HintView hintView;
    engine::Node totalText;
    engine::Node depositText;
    engine::Node winningsText;
    engine::Node bonusText;
};
