// Renders the game table of a real deal to a picture: a local backend with a six-seat Points
// cash table of bots, a player signed up with some money, seated through "findRoom", dealt in,
// who draws, sorts his hand into melds and discards through the screen; the window is grabbed
// while the bots play on. Usage: rummy-table-picture OUT.png
#include "api/UserApi.h"
#include "app/Scenes.h"
#include "core/Config.h"
#include "core/ResLoder.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/testing/Testing.h"
#include "registry/Constants.h"
#include "rules/RumAlgorithm.h"
#include "sandbox/Ledger.h"
#include "sandbox/Sandbox.h"
#include "sandbox/SandboxSettings.h"
#include "sandbox/Tokens.h"
#include "table/DeckView.h"
#include "table/GameScene.h"
#include "table/MenuView.h"
#include "table/TableView.h"
#include "world/RumWorld.h"

#include <QCoreApplication>
#include <QCoroTask>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <optional>

using namespace Qt::StringLiterals;
namespace et = engine::testing;

namespace {

template <class T> QCoro::Task<> keep(QCoro::Task<T> task, std::shared_ptr<std::optional<T>> out)
{
    *out = co_await std::move(task);
}

class Picture {
public:
    explicit Picture(const QString& dataDir)
    {
        engine::Log::instance().setEcho(false);
        SandboxSettings s;
        s.port = 0;
        s.db = dataDir + u"/sandbox.db"_s;
        s.reset = true;
        s.pin = u"246810"_s;
        // Every seat is taken before the deal starts.
        s.botWait = 0.2;
        s.countDown = 3;
        s.dealTime = 0;
        s.dealTimeNoToss = 0;
        s.thinkMin = 2.5;
        s.thinkMax = 3;
        s.turnTime = 60;
        s.seed = 5; // a hand that sorts into two pure sequences and a set
        _sandbox = std::make_unique<Sandbox>(s);
        _sandbox->start();
        Config::baseUrl = _sandbox->origin().toStdString() + "/api";
        Config::battleNode = _sandbox->origin().toStdString();
        Constants::init({ .dataDir = dataDir + u"/app"_s, .host = {} });
        Constants::i18n().Init(u"en"_s);
        engine::EngineOptions options;
        options.showWindow = false;
        _engine = std::make_unique<engine::Engine>(options);
        registerScenes(*_engine);
    }

    ~Picture()
    {
        _engine.reset();
        Constants::shutdown();
        _sandbox.reset();
    }

    bool render(const QString& out)
    {
        if (!enter())
            return fail("the player was not dealt in");
        RumWorld& world = Constants::world();
        if (!waitFor([&] { return world.isMeTurn() && table().pokerCardCount() == 13; }, 60000))
            return fail("the player's turn did not come");
        frames(30);
        const QPointF deck = table().deckView->closeDeck.canvasPosition();
        et::pressAt(deck);
        frames(2);
        et::moveTo(QPointF(560, -186));
        frames(10);
        et::releaseAt(QPointF(560, -186));
        if (!waitFor([&] { return !table().grabHold.view; }, 10000))
            return fail("the draw was not confirmed");
        et::click(table().getMenu()->sortBtn);
        frames(40);
        // Discard the card that leaves the fewest points, from the screen.
        RumAlgorithm rules;
        const auto hand = table().packCodes();
        int best = 0;
        int fewest = 1000;
        for (const auto& group : hand)
            for (int card : group) {
                auto rest = table().packCodes();
                for (auto& g : rest)
                    if (auto it = std::find(g.begin(), g.end(), card); it != g.end()) {
                        g.erase(it);
                        break;
                    }
                const int points = rules.analyzeCards(rest, table().joker).point;
                if (points < fewest) {
                    fewest = points;
                    best = card;
                }
            }
        PokerView* discard = nullptr;
        for (const auto& group : table().pokerViews)
            for (PokerView* view : group)
                if (view->value == best && !discard)
                    discard = view;
        if (!discard)
            return fail("the card to discard is not in the hand");
        const QPointF from = discard->node.canvasPosition() + QPointF(-20, 0);
        const QPointF to = table().deckView->openDeck->node.canvasPosition();
        et::pressAt(from);
        for (int i = 1; i <= 10; ++i) {
            et::moveTo(from + (to - from) * (i / 10.0));
            frames(3);
        }
        et::releaseAt(to);
        // The bots play on: a draw or two in flight, the ring draining on another seat.
        waitFor([&] { return !world.isMeTurn(); }, 5000);
        frames(80);
        const QImage image = _engine->grabWindow();
        if (image.isNull() || !image.save(out))
            return fail("the picture could not be saved");
        std::printf("%s\n", qPrintable(out));
        return true;
    }

private:
    bool fail(const char* why)
    {
        std::fprintf(stderr, "rummy-table-picture: %s\n", why);
        return false;
    }

    GameScene* scene() const { return dynamic_cast<GameScene*>(_engine->controller()); }
    TableView& table() const { return *scene()->_tableView; }

    // Frames paced in real time, as on a device: the turn rings drain with the server's clock.
    void frames(int count)
    {
        for (int i = 0; i < count; ++i) {
            QElapsedTimer frame;
            frame.start();
            while (frame.elapsed() < 16)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 16 - int(frame.elapsed()));
            _engine->step(frame.elapsed() / 1000.0);
        }
    }

    bool waitFor(const std::function<bool()>& done, int ms)
    {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < ms && !done()) {
            frames(1);
            if (!scene())
                Constants::world().update();
        }
        return done();
    }

    template <class T> T run(QCoro::Task<T> task)
    {
        auto out = std::make_shared<std::optional<T>>();
        keep(std::move(task), out);
        waitFor([&] { return out->has_value(); }, 10000);
        return out->value_or(T {});
    }

    bool enter()
    {
        const auto pin = run(UserApi::sendOtp("919822000077"));
        if (!pin.data)
            return false;
        const auto joined = run(UserApi::pinLogin("246810", "secret1", pin.data->pinId));
        if (!joined.data)
            return false;
        const std::string token = joined.data->token;
        const int uid = _sandbox->tokens().resolve(token).value_or(0);
        Ledger::Entry entry;
        entry.uid = uid;
        entry.reason = Ledger::Deposit;
        entry.deposit = 250000;
        _sandbox->ledger().record(entry, true);
        IUserModel profile;
        profile.uid = uid;
        RumWorld& world = Constants::world();
        world.updateUserProfile(profile);
        if (!run(world.connect(Config::battleNode + "/pvp/battle")) || run(world.login(token)) != 0)
            return false;
        // Points, six seats, the first stake.
        if (run(world.trigger_findRoom("findRoom", 1, 96 + 1, true)) != 0)
            return false;
        if (!waitFor([&] { return world.room != nullptr; }, 10000))
            return false;
        ResLoder::loadScene(u"GameScene"_s, 0);
        return waitFor(
            [&] {
                return scene() && !scene()->deingAnim && world.room && world.room->state() == 2
                    && table().pokerCardCount() == 13;
            },
            30000);
    }

    std::unique_ptr<Sandbox> _sandbox;
    std::unique_ptr<engine::Engine> _engine;
};

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "Usage: rummy-table-picture OUT.png\n");
        return 2;
    }
    QTemporaryDir dir;
    Picture picture(dir.path());
    return picture.render(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
