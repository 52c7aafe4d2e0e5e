#pragma once

#include "ui/PageStack.h"

#include <QString>

class GameSettingPages;
class InfoPageGame;
class MorePageGame;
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
