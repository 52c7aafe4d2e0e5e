/*
 * Builds the table's six in-game pages, gives them to the page stack and routes the round's events
 * to them. Finishes, declarations and reports go to the result page, which keeps the sheet; a
 * series' result goes to the total page. The side menu reaches the other pages through callbacks
 * that run on a click, by which time the page pointers are set.
 */
#include "table/pages/GamePages.h"

#include "engine/Engine.h"
#include "registry/Constants.h"
#include "table/pages/GameSettingPages.h"
#include "table/pages/InfoPageGame.h"
#include "table/pages/MorePageGame.h"
#include "table/pages/ResultPage.h"
#include "table/pages/ResultPictures.h"
#include "table/pages/ScorePage.h"
#include "table/pages/TotalPage.h"
#include "world/DealRoom.h"
#include "world/RumWorld.h"

#include <QStringList>

using namespace Qt::StringLiterals;

GamePages::GamePages(engine::Node pageRoot)
    : GamePages(std::move(pageRoot), Constants::world())
{
}

GamePages::GamePages(engine::Node pageRoot, RumWorld& world)
    : PageStack(std::move(pageRoot))
    , _world(world)
{
    node.child(u"block"_s);
    if (engine::Engine* engine = engine::Engine::current())
        addResultPictures(engine->commonPictures());
    // Built first, "more" before all; registered in the stack's order below.
    auto more = std::make_unique<MorePageGame>(node.child(u"more"_s),
        MorePageGame::Choices {
            .settings = [this] { openPage(u"setting"_s); },
            .info =
                [this] {
                    // Without a room the page still opens, but its texts are not refreshed.
                    openPage(u"info"_s);
                    if (const auto& room = _world.room)
                        infoPage->bindViewData(*room);
                },
            .lastDeal = [this] { resultPage->showLastDeal(); },
        });
    auto result = std::make_unique<ResultPage>(node.child(u"page_result"_s), pokerAtlas, world);
    auto total = std::make_unique<TotalPage>(node.child(u"page_total"_s), pokerAtlas, world);
    auto setting = std::make_unique<GameSettingPages>(node.child(u"page_setting"_s));
    // The element is looked up as "socre" while the page registers as "score"; elementPaths() has
    // to use the same spelling as this lookup.
    auto score = std::make_unique<ScorePage>(node.child(u"socre"_s), world);
    auto info = std::make_unique<InfoPageGame>(node.child(u"info"_s));
    // addPage takes the page over; the member is only a borrowed pointer to it, and the menu's
    // callbacks read it.
    resultPage = addPage(u"result"_s, std::move(result));
    totalPage = addPage(u"total"_s, std::move(total));
    tsettingPage = addPage(u"setting"_s, std::move(setting));
    scorePage = addPage(u"score"_s, std::move(score));
    morepage = addPage(u"more"_s, std::move(more));
    infoPage = addPage(u"info"_s, std::move(info));
}

GamePages::~GamePages() = default;

void GamePages::update(double)
{
    if (resultPage->isOpen())
        resultPage->update();
}

void GamePages::onUserFinish(int id, const Groups& cards)
{
    resultPage->onUserFinish(id, cards);
}

// The hand is entered before the page opens, so the sheet already shows it. Other players'
// declarations change the sheet without opening it.
void GamePages::onUserDeclare(int id, const Groups& cards)
{
    resultPage->onUserCommit(id, cards);
    if (_world.isMe(id))
        resultPage->showCurrentDeal();
}

// The scores go in first: showCurrentDeal() hides the wait texts only when it finds the sheet
// marked as reported.
void GamePages::onBattleReport(const std::vector<BattleResult>& results)
{
    resultPage->onBattleReport(results);
    if (!resultPage->isOpen())
        resultPage->showCurrentDeal();
}

std::vector<BattleResult> GamePages::onSeriesResult(
    const RegularRoom& room, const std::vector<BattleResult>& results)
{
    std::vector<BattleResult> standings = seriesStandings(room, results);
    totalPage->bindViewData(standings);
    return standings;
}

// Works on its own copy, so the caller's results keep their plain scores. With two deals, 2 x 80 =
// 160 start chips, a score of -30 becomes 130 and one of 30 becomes 190.
std::vector<BattleResult> GamePages::seriesStandings(
    const RegularRoom& room, std::vector<BattleResult> results)
{
    const int chips = DealRoom::startChipsOf(room);
    for (BattleResult& result : results)
        result.score += chips;
    return results;
}

QStringList GamePages::elementPaths()
{
    return QStringList { u"block"_s } + pathsUnder(u"page_result"_s, ResultPage::elementPaths())
        + pathsUnder(u"page_total"_s, TotalPage::elementPaths())
        + pathsUnder(u"page_setting"_s, GameSettingPages::elementPaths())
        + pathsUnder(u"socre"_s, ScorePage::elementPaths())
        + pathsUnder(u"more"_s, MorePageGame::elementPaths())
        + pathsUnder(u"info"_s, InfoPageGame::elementPaths());
}
