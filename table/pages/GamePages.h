#pragma once

#include "ui/PageStack.h"
#include "world/EntityRecords.h"

#include <QString>
#include <vector>

class GameSettingPages;
class InfoPageGame;
class MorePageGame;
class RegularRoom;
class ResultPage;
class RumWorld;
class ScorePage;
class TotalPage;

// The in-game pages over the table, registered as "result", "total", "setting", "score",
// "more" and "info" on the page root's elements "page_result", "page_total", "page_setting",
// "socre", "more" and "info". The pages read the table from the world's room.
class GamePages : public PageStack {
public:
    static inline const QString pokerAtlas = QStringLiteral("cards");

    // On the registry's world.
    explicit GamePages(engine::Node pageRoot);
    GamePages(engine::Node pageRoot, RumWorld& world);
    ~GamePages() override;

    // Every frame: the result page's status line while it is open.
    void update(double dt);

    // --- the round as the room's triggers bring it (the game scene passes each one on)
    using Groups = std::vector<std::vector<int>>;
    // A finish or a declaration puts the player's hand on the result sheet; the player's own
    // declaration opens the sheet.
    void onUserFinish(int id, const Groups& cards);
    void onUserDeclare(int id, const Groups& cards);
    // A deal's report: the sheet takes the scores and opens unless it is open already.
    void onBattleReport(const std::vector<BattleResult>& results);
    // A Pool or Deals series' result: the total page takes the standings, which it shows once
    // the player continues from the last deal's result; returns them.
    std::vector<BattleResult> onSeriesResult(
        const RegularRoom& room, const std::vector<BattleResult>& results);
    // A series' results as the total page shows them: a Deals score becomes the chips the
    // player ends with (the deals' count x 80 plus the score).
    static std::vector<BattleResult> seriesStandings(
        const RegularRoom& room, std::vector<BattleResult> results);
    RumWorld& world() const { return _world; }

    // The elements of every page, relative to the page root.
    static QStringList elementPaths();

    ResultPage* resultPage = nullptr;
    TotalPage* totalPage = nullptr;
    GameSettingPages* tsettingPage = nullptr;
    ScorePage* scorePage = nullptr;
    MorePageGame* morepage = nullptr;
    InfoPageGame* infoPage = nullptr;

private:
    RumWorld& _world;
};
