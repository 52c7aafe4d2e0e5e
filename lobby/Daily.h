#pragma once

#include "api/LobbyModels.h"
#include "engine/Flows.h"
#include "ui/NormalPage.h"

#include <QStringList>
#include <optional>
#include <vector>

class PageStack;

// The seven-day bonus calendar (activity 1002): each day's coins and state, the claim through
// the REST server, and the red dot of the lobby's activity button.
class Daily : public NormalPage {
public:
    static constexpr int activityId = 1002;

    Daily(engine::Node node, PageStack& pages);

    static QStringList elementPaths();

    // The daily bonus activity of the lobby information, or none. The page, the lobby's red dot
    // and its activity button all read and update this one record.
    static DailyActivity* dailyActivity();

    void open() override;
    // Closes, then shows the first-deposit offer when its rule asks for it (after the pages
    // waiting before it).
    void close() override;
    void bindViewData();
    void initItem(const std::vector<DailyActivityItem>& dayArray);
    void loadState();
    bool todaySignedOrNot() const;
    bool isCanGet(int index) const;
    void getReward(int index);

    // The lobby's rule for opening the page on its own: not once the cycle is complete, and at
    // most once a day.
    static bool isShow();
    // The lobby's red dot `redPoint`: a claim is waiting today.
    static void showGetTips(engine::Node redPoint, const std::optional<DailyRecord>& record);

    std::vector<engine::Node> items;
    PageStack& pages;
    engine::Node redPoint;

private:
    engine::Task<> claim(int index);
    // The shared activity, made when the lobby information had none.
    static DailyActivity& sharedActivity();
    const std::optional<DailyRecord>& record() const;

    engine::Flows _flows { QStringLiteral("Daily") };
};
