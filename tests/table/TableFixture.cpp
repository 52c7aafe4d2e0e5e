/*
 * Drives the real game scene in a windowless engine against a backend started in the same process.
 * SetUp prepares the backend, the registry and the engine; signIn, enterTable and waitForHand,
 * called in that order, then bring a player to a hand that is laid out. Gestures press, move and
 * release at canvas positions with frames stepped in between, and most of the higher-level moves
 * then poll through waitFor until the screen shows their outcome.
 */
#include "tests/table/TableFixture.h"

#include "app/SandboxSignUp.h"
#include "app/Scenes.h"
#include "core/Config.h"
#include "core/ResLoder.h"
#include "engine/Log.h"
#include "engine/testing/Testing.h"
#include "net/HttpUtils.h"
#include "registry/Constants.h"
#include "sandbox/GameServer.h"
#include "sandbox/RoomDirectory.h"
#include "sandbox/game/TableEngine.h"
#include "table/GameScene.h"
#include "table/PokerView.h"
#include "table/TableView.h"
#include "tests/support/BestDiscard.h"
#include "tests/support/FastTables.h"
#include "world/RumWorld.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;
namespace et = engine::testing;

namespace {

const char* const kPin = "246810";

} // namespace

void TableFixture::SetUp()
{
    engine::Log::instance().clear();
    engine::Log::instance().setEcho(qEnvironmentVariableIsSet("TABLE_LOG"));
    settings = fastTables(backendDir.file(u"sandbox.db"_s), QLatin1String(kPin));
    settings.reset = true;
    settings.botWait = 0.2;
    settings.turnTime = 30;
    settings.declareTime = 30;
    // Runs after the defaults, so a derived fixture can override them, and before startBackend,
    // which is handed the result.
    adjust(settings);
    ASSERT_TRUE(startBackend(settings));
    // The address comes from the running backend, so this has to follow startBackend.
    Config::battleNode = sandbox->origin().toStdString();
    HttpUtils::SendTimeOutMs = 5000;
    Constants::init({ .dataDir = dataDir.path(), .host = {} });
    Constants::i18n().Init(u"en"_s);
    rules.seedRandom(5);

    engine::EngineOptions options;
    options.showWindow = false;
    engine = std::make_unique<engine::Engine>(options);
    registerScenes(*engine);
}

void TableFixture::TearDown()
{
    SceneFixture::TearDown();
    // This is a global that outlives the fixture: without the reset, later tests in the process
    // would inherit the 5000 set in SetUp.
    HttpUtils::SendTimeOutMs = 30000;
}

void TableFixture::waitForEvents()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
    if (!scene())
        Constants::world().update();
}

void TableFixture::frames(int count)
{
    for (int i = 0; i < count; ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        et::stepFrames(1);
    }
}

bool TableFixture::signIn(const std::string& mobile)
{
    const SandboxAccount account = finished(signUpOnSandbox(*sandbox, mobile));
    if (!account.error.isEmpty())
        return false;
    token = account.token;
    uid = account.uid;
    IUserModel profile;
    profile.uid = uid;
    profile.name = "Asha";
    Constants::world().updateUserProfile(profile);
    return reconnect();
}

bool TableFixture::reconnect()
{
    return finished(joinHub(Constants::world(), token));
}

bool TableFixture::enterTable(int type, int mode)
{
    RumWorld& world = Constants::world();
    // Only an answer of 0 counts as success. The room can still arrive after that answer, so it is
    // awaited separately before the scene is loaded.
    if (finished(world.trigger_findRoom("findRoom", type, mode, true)) != 0)
        return false;
    if (!waitFor([&] { return world.room != nullptr; }))
        return false;
    return loadScene();
}

bool TableFixture::loadScene()
{
    ResLoder::loadScene(u"GameScene"_s, 0);
    return waitFor([&] { return scene() != nullptr; });
}

GameScene* TableFixture::scene() const
{
    // Null while the engine's controller is absent or of another type; loadScene and waitForEvents
    // use that to tell whether the game scene is up.
    return dynamic_cast<GameScene*>(engine->controller());
}

TableView* TableFixture::table() const
{
    GameScene* s = scene();
    return s ? s->_tableView.get() : nullptr;
}

std::vector<TableFixture::ShownCard> TableFixture::hand() const
{
    std::vector<ShownCard> cards;
    const engine::Node root = node(u"view_table/root_card"_s);
    for (const ScreenReader::Card& card : screen().hand())
        cards.push_back({ card.code, root.child(card.name), card.at });
    return cards;
}

RumAlgorithm::PackList TableFixture::shownGroups() const
{
    return screen().groups();
}

int TableFixture::shownOpenTop() const
{
    return screen().openTop();
}

bool TableFixture::myTurn() const
{
    return Constants::world().isMeTurn();
}

bool TableFixture::waitForHand()
{
    return waitFor([&] {
        const GameScene* s = scene();
        // Thirteen is a lower bound, so a hand that already holds a drawn fourteenth card passes
        // too.
        return s && !s->deingAnim && Constants::world().room
            && Constants::world().room->state() >= 2 && hand().size() >= 13
            && node(u"btn_open"_s).isVisible();
    });
}

void TableFixture::settle(int count)
{
    frames(count);
}

void TableFixture::tapCard(const ShownCard& card)
{
    const QPointF at = card.node.canvasPosition() + QPointF(-20, 0);
    et::pressAt(at);
    frames(1);
    et::releaseAt(at);
    settle(10);
}

void TableFixture::dragCard(const ShownCard& card, QPointF to)
{
    const QPointF from = card.node.canvasPosition() + QPointF(-20, 0);
    et::pressAt(from);
    frames(1);
    const int steps = 12;
    for (int i = 1; i <= steps; ++i) {
        // The pointer moves in twelve equal parts: for a drag 600 units wide it advances 50 at a
        // time, and the last step (12/12) lands exactly on the point of release.
        et::moveTo(from + (to - from) * (double(i) / steps));
        frames(2);
    }
    frames(20);
    et::releaseAt(to);
    frames(2);
}

void TableFixture::drawFrom(const QString& deckPath)
{
    const QPointF from = canvasOf(deckPath);
    et::pressAt(from);
    frames(2);
    const QPointF to(560, -190);
    for (int i = 1; i <= 8; ++i) {
        et::moveTo(from + (to - from) * (i / 8.0));
        frames(2);
    }
    frames(10);
    et::releaseAt(to);
    frames(2);
}

QPointF TableFixture::canvasOf(const QString& path) const
{
    return node(path).canvasPosition();
}

void TableFixture::clickButton(const QString& path)
{
    et::click(path);
    frames(2);
}

bool TableFixture::handKnown(std::size_t size) const
{
    return screen().handKnown(size);
}

bool TableFixture::draw(const QString& deck)
{
    drawFrom(deck);
    // Thirteen cards and the drawn one make 14. The empty grabHold shows that the card has also
    // left the drag.
    return waitFor([&] { return handKnown(14) && !table()->grabHold.view; });
}

// Returns with the pointer still pressed, even when the result is 0, so throwHeld or keepHeld has
// to follow to release it.
int TableFixture::holdDrawn()
{
    const QPointF from = canvasOf(kClosed);
    const QPointF to = canvasOf(kOpen);
    et::pressAt(from);
    frames(2);
    for (int i = 1; i <= 8; ++i) {
        et::moveTo(from + (to - from) * (i / 8.0));
        frames(2);
    }
    waitFor([&] {
        const PokerView* drawn = table()->grabHold.view;
        return drawn && drawn->value > 0;
    });
    frames(10);
    // The view is read afresh because the frames stepped since the wait may have changed the hold.
    const PokerView* drawn = table()->grabHold.view;
    return drawn ? drawn->value : 0;
}

bool TableFixture::throwHeld()
{
    et::releaseAt(canvasOf(kOpen));
    frames(2);
    return waitFor([&] { return handKnown(13) && !table()->discardHold.view; });
}

bool TableFixture::keepHeld()
{
    const QPointF to(560, -190);
    et::moveTo(to);
    frames(10);
    et::releaseAt(to);
    frames(2);
    return waitFor([&] { return handKnown(14) && !table()->grabHold.view; });
}

bool TableFixture::waitForMyTurn()
{
    RumWorld& world = Constants::world();
    const bool turn = waitFor([&] {
        // An earlier throw may still be landing when the turn comes round, so the wait also needs
        // 13 known cards and an empty discardHold. A room that leaves state 2 ends the wait at
        // once instead of letting it time out.
        return (myTurn() && handKnown(13) && !table()->discardHold.view)
            || (world.room && world.room->state() != 2);
    });
    settle(5);
    // The state is checked again because the deal can end during the settling frames.
    return turn && world.room && world.room->state() == 2;
}

std::vector<int> TableFixture::shownCodes() const
{
    std::vector<int> out;
    for (const auto& card : hand())
        out.push_back(card.code);
    return out;
}

void TableFixture::discardBest()
{
    const BestDiscard choice = bestDiscard(rules, shownCodes(), table()->joker);
    // Two cards may share a code; the first match is dragged and either would do. The loop must
    // stop there, since the drag changes the hand and the remaining entries describe the old
    // layout.
    for (const auto& card : hand())
        if (card.code == choice.card) {
            dragCard(card, canvasOf(kOpen));
            break;
        }
    waitFor([&] { return !myTurn() && handKnown(13); });
}

// Reads the seat straight from the backend's table rather than from the screen. The result is
// empty both when the player has no table and when no seat carries his uid.
RumAlgorithm::PackList TableFixture::sandboxArrangement() const
{
    const TableEngine* table = sandbox->battle().rooms().tableOf(uid);
    if (!table)
        return {};
    for (const TableSeat& seat : table->state().seats)
        if (seat.uid == uid)
            return seat.s_cards;
    return {};
}
