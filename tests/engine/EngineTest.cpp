// engine::Engine: scene switching, controller lifecycle, frame order, window and canvas.
#include "engine/Delay.h"
#include "engine/Tween.h"
#include "tests/engine/EngineFixture.h"

#include <QQuickWindow>
#include <QtCore/qtestsupport_core.h>
#include <stdexcept>

using namespace engine;
using namespace Qt::StringLiterals;
using engine::testing::stepFrames;
namespace et = engine::testing;

namespace {

using EngineTest = EngineFixture;

// Owned by the test and not by the controller, so that what the destructor writes can still be
// read once the scene is gone.
struct Recorder {
    QStringList events;
};

// Writes each step of its life to the recorder: construction, start, a click that asks for another
// scene, and destruction. The order of these lines is what the test compares.
class FirstScene : public SceneController {
public:
    FirstScene(const SceneContext& context, Recorder& recorder)
        : SceneController(context)
        , _recorder(recorder)
        , _next(root().child(QStringLiteral("btn_next")))
    {
        _recorder.events << u"built "_s + sceneName();
    }
    ~FirstScene() override
    {
        // `_next` converts to false once its element is gone, so this line tells whether the
        // controller ended before its elements did.
        _recorder.events << (_next ? QStringLiteral("end, elements alive")
                                   : QStringLiteral("end, elements gone"));
    }
    void start() override
    {
        _recorder.events << QStringLiteral("start");
        // loadScene only files a request. The old scene is still current when it returns, so the
        // handler can go on using its members and records "still first".
        _next.onClick([this] {
            engine().loadScene(QStringLiteral("second"));
            _recorder.events << (engine().sceneName() == u"first"_s ? QStringLiteral("still first")
                                                                    : QStringLiteral("switched"));
        });
        // Spawned in the controller's own flows, so it is cancelled with the controller: if the
        // scene ends within the second, "resumed" is never recorded.
        flows.spawn(QStringLiteral("wait"), waitLong());
    }
    void update(double) override { ++updates; }

    int updates = 0;

private:
    Task<> waitLong()
    {
        co_await delay(1);
        _recorder.events << QStringLiteral("resumed");
    }

    Recorder& _recorder;
    Node _next;
};

// Asks for an element that the scene lacks; the lookup throws out of the constructor, so the
// engine gets no controller.
class BrokenController : public SceneController {
public:
    explicit BrokenController(const SceneContext& context)
        : SceneController(context)
    {
        root().child(QStringLiteral("nope"));
    }
};

TEST_F(EngineTest, SceneLoadsAtTheNextFrameAndEndsBeforeItsElements)
{
    Recorder recorder;
    // A factory lambda, because FirstScene needs the recorder besides the context; a controller
    // that takes the context alone can be registered by its type.
    engine->registerScene(QStringLiteral("first"), [&recorder](const SceneContext& context) {
        return std::make_unique<FirstScene>(context, recorder);
    });
    engine->loadScene(QStringLiteral("first"));
    EXPECT_TRUE(engine->isLoadPending());
    EXPECT_FALSE(engine->sceneRoot());
    stepFrames(1);
    EXPECT_EQ(engine->sceneName(), QStringLiteral("first"));
    EXPECT_EQ(engine->sceneRoot().name(), QStringLiteral("first"));
    EXPECT_EQ(engine->sceneRoot().size(), QSizeF(1280, 720));
    EXPECT_TRUE(logged(QStringLiteral("load scene first")));
    EXPECT_EQ(recorder.events, QStringList({ u"built first"_s, u"start"_s }));

    stepFrames(2);
    // Three updates after two more frames: the frame that loaded the scene had already run the
    // first one.
    EXPECT_EQ(static_cast<FirstScene*>(engine->controller())->updates, 3);

    et::click(QStringLiteral("btn_next")); // asks for "second" from inside the old scene
    stepFrames(1);
    EXPECT_EQ(engine->sceneName(), QStringLiteral("second"));
    EXPECT_TRUE(engine->sceneRoot().find(QStringLiteral("title")));
    EXPECT_EQ(engine->controller(), nullptr); // a scene without a controller loads alone
    // 90 frames of 1/60 s are 1.5 s, longer than the 1 s that waitLong() asked for.
    stepFrames(90); // past the old scene's delay
    EXPECT_EQ(recorder.events,
        QStringList({ u"built first"_s, u"start"_s, u"still first"_s, u"end, elements alive"_s }));
    // The cancelled wait must also have left the clock, not just stayed silent.
    EXPECT_EQ(engine->clock().pendingDelays(), 0u);
}

// Running, the engine does not leave a scene asked for waiting for the frame timer's next tick:
// the first frame of every screen comes that much sooner. A fixed step keeps to the beat.
TEST_F(EngineTest, ARunningEngineLoadsASceneAskedForAtOnce)
{
    engine->start();
    engine->loadScene(QStringLiteral("second"));
    QCoreApplication::processEvents(); // the queued early frame, not a 16 ms tick
    EXPECT_EQ(engine->sceneName(), QStringLiteral("second"));
    EXPECT_FALSE(engine->isLoadPending());

    engine->stop();
    engine->loadScene(QStringLiteral("first"));
    QCoreApplication::processEvents();
    EXPECT_TRUE(engine->isLoadPending()); // stopped: the next step() loads it
    stepFrames(1);
    EXPECT_EQ(engine->sceneName(), QStringLiteral("first"));
}

TEST_F(EngineTest, AFailingSceneIsLoggedAndLeavesAnEmptyCanvas)
{
    // A working scene comes first, so the empty canvas below shows that a failed load still
    // removes the old scene.
    load(QStringLiteral("second"));
    load(QStringLiteral("broken"));
    EXPECT_FALSE(engine->sceneRoot());
    EXPECT_TRUE(logged(QStringLiteral("scene broken failed to load:")));
    EXPECT_TRUE(logged(QStringLiteral("thisPropertyDoesNotExist")));
    EXPECT_TRUE(engine->canvas().children().empty());

    load(QStringLiteral("missing"));
    EXPECT_TRUE(logged(QStringLiteral("scene missing failed to load:")));

    engine->registerScene<BrokenController>(QStringLiteral("first"));
    load(QStringLiteral("first"));
    EXPECT_TRUE(
        logged(QStringLiteral("scene first: controller failed: missing element first/nope")));
    EXPECT_TRUE(engine->sceneRoot()); // the elements stay, without behaviour
    // Another frame must run with elements on the canvas but no controller to update.
    stepFrames(1);
}

TEST_F(EngineTest, AFrameRunsDelaysThenTweensThenTheSceneThenServices)
{
    QStringList order;
    // Belongs to the test and not to a scene, as the flows of a long-lived service would.
    Flows flows(QStringLiteral("service"));
    flows.spawn(QStringLiteral("d"), [](QStringList& order) -> Task<> {
        co_await delay(0);
        order << QStringLiteral("delay");
    }(order));
    // A sequence with nothing but a callback has no duration, so it fires in the first frame's
    // tween step.
    Sequence().appendCallback([&order] { order << QStringLiteral("tween"); }).play();
    engine->addFrameCallback([&order](double) { order << QStringLiteral("service"); });
    stepFrames(1);
    EXPECT_EQ(order, QStringList({ u"delay"_s, u"tween"_s, u"service"_s }));
    // One step advances the engine's time by exactly one frame of 1/60 s, whatever the real time
    // spent.
    EXPECT_NEAR(engine->time(), 1.0 / 60, 1e-12);
}

TEST_F(EngineTest, TheCanvasKeepsItsAspectInAnyWindow)
{
    Node root = load(QStringLiteral("first"));
    const QImage shot = engine->grabWindow();
    ASSERT_EQ(shot.size(), QSize(1280, 720));
    EXPECT_EQ(QColor(shot.pixel(640, 360)), QColor(QStringLiteral("orange")));

    // The scale is the smaller of 640 / 1280 = 0.5 and 720 / 720 = 1. The canvas is then 360 high
    // in a window of 720, and half of the 360 left over goes above it: y = 180.
    engine->window().resize(640, 720);
    Node canvas = engine->canvas();
    // The platform reports the new size through the event loop.
    EXPECT_TRUE(QTest::qWaitFor([&canvas] { return canvas.item()->scale() == 0.5; }, 5000));
    EXPECT_DOUBLE_EQ(canvas.item()->scale(), 0.5);
    EXPECT_DOUBLE_EQ(canvas.item()->y(), 180);

    // The button must still be reachable by a click on the scaled and shifted canvas.
    int clicks = 0;
    root.child(QStringLiteral("btn_next")).onClick([&clicks] { ++clicks; });
    et::click(QStringLiteral("btn_next"));
    EXPECT_EQ(clicks, 1);
}

TEST_F(EngineTest, DeviceRequestsADesktopCannotHonourAreLogged)
{
    engine->setOrientation(Orientation::Portrait);
    EXPECT_TRUE(logged(QStringLiteral("orientation portrait: the desktop window stays landscape")));
    // The request is remembered although the window does not turn, so a caller reads back what it
    // set.
    EXPECT_EQ(engine->orientation(), Orientation::Portrait);
    engine->setKeepScreenOn(true);
    // Repeats the state already set, which must not add a second log line.
    engine->setKeepScreenOn(true);
    int count = 0;
    for (const QString& line : Log::instance().lines())
        count += line.startsWith(u"keep screen on"_s);
    EXPECT_EQ(count, 1);
    // The fixture's engine is still alive, and only one may exist at a time.
    EXPECT_THROW({ Engine second; }, std::logic_error);
}

} // namespace
