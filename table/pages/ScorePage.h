#pragma once

#include "ui/NormalPage.h"

#include <QStringList>
#include <memory>
#include <vector>

class RegularRoom;
class RumWorld;

// The score sheet of a Pool or Deals series: every deal's points per player and the totals.
class ScorePage : public NormalPage {
public:
    // The elements the page uses, relative to its node.
    static QStringList elementPaths();

    static constexpr int kColumns = 6; // players

    // The seven texts of one line: its label, then one per player.
    struct ScoreItemView {
        engine::Node node;
        std::vector<engine::Node> scoreTexts;
    };

    ScorePage(engine::Node node, RumWorld& world);

    void bindViewData(const RegularRoom& room);

    engine::Node titleText;
    std::vector<engine::Node> headers;
    std::vector<engine::Node> footers;
    engine::Node listRoot, itemTemp;
    std::vector<ScoreItemView> itemViews;

private:
    RumWorld& _world;
};
