#pragma once

#include "ui/NormalPage.h"
#include "world/EntityRecords.h"

#include <QString>
#include <QStringList>
#include <vector>

class RumWorld;

// The final standings of a Pool or Deals series: each player's score and prize. Its leave
// and continue buttons post "leave_btn" and "play_again_btn".
class TotalPage : public NormalPage {
public:
    // The elements the page uses, relative to its node.
    static QStringList elementPaths();

    struct TotalItemView {
        engine::Node node;
        engine::Node name, result, prize;
    };

    TotalPage(engine::Node node, QString pokerAtlas, RumWorld& world);
    ~TotalPage() override;

    void bindViewData(const std::vector<BattleResult>& results);

    engine::Node listRoot, itemTemp;
    engine::Node leaveBtn, continueBtn;
    std::vector<TotalItemView> itemViews;
    QString pokerAtlas;

private:
    RumWorld& _world;
};
