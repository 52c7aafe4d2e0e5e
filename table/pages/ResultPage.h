#pragma once

#include "table/pages/DealInfo.h"
#include "ui/NormalPage.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

class ResultItemView;
class RumWorld;

// The round result sheet: the finisher's hand first, then each declaration, then the server's
// report with the final scores; a status line counts down to what comes next. Its continue
// and leave buttons post "continue_btn" and "leave_btn".
class ResultPage : public NormalPage {
public:
    // The elements the page uses, relative to its node.
    static QStringList elementPaths();

    ResultPage(engine::Node node, QString pokerAtlas, RumWorld& world);
    ~ResultPage() override;

    void onUserFinish(int id, const std::vector<std::vector<int>>& cards);
    void onUserCommit(int id, const std::vector<std::vector<int>>& cards);
    void onBattleReport(const std::vector<BattleResult>& results);
    // Opens the sheet of the deal in play: no close button.
    void showCurrentDeal();
    // Opens the last sheet with its close button only.
    void showLastDeal();
    // Every frame while open: the status line.
    void update();

    const std::optional<DealInfo>& sheet() const { return dealInfo; }
    const std::vector<std::unique_ptr<ResultItemView>>& rows() const { return itemViews; }

    engine::Node roomid, wonText, totalText;
    engine::Node closeBtn, continueBtn, leaveBtn;
    engine::Node listRoot, itemTemp, cdText;
    int timerCd = -1;
    QString pokerAtlas;
    std::optional<DealInfo> dealInfo;
    std::vector<std::unique_ptr<ResultItemView>> itemViews;

private:
    void updateDealInfo(const DealInfo& info);
    void updateUserCards(int id, const std::vector<std::vector<int>>& cards);
    ResultItemView* rowOf(int id) const;
    void refreshRow(const DealInfoItem& item);
    void showStatus(const QString& text, bool buttons);
    void onContinueBtnClick();
    void onLeaveBtnClick();

    RumWorld& _world;
    bool _lastDeal = false; // opened from the menu to look at, not to play on
};
