#pragma once

#include "ui/PageStack.h"

class ResultPage;
class TotalPage;
class GameSettingPages;
class ScorePage;
class MorePageGame;
class InfoPageGame;

// The in-game pages under "panelRoot": "result", "total", "setting", "score", "more", "info".
class GamePages : public PageStack {
public:
    explicit GamePages(engine::Node pageRoot);
    void update(double dt);

    ResultPage* resultPage;
    TotalPage* totalPage;
    GameSettingPages* tsettingPage;
    ScorePage* scorePage;
    MorePageGame* morepage;
    InfoPageGame* infoPage;
};
