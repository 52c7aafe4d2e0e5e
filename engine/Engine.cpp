/*
 * Runs the app's window, scenes and frames. The constructor builds the QML engine, the picture
 * providers, the window and the canvas; the destructor takes them down in an order that lets
 * waiting flows unwind first. loadScene only notes a name: the next step swaps the scene, then
 * resumes delays, moves tweens, updates the controller and runs the frame callbacks. Steps come
 * from a 16 ms timer, from a zero-delay timer when a scene is waiting, or straight from a caller.
 */
#include "engine/Engine.h"

#include "engine/Canvas.h"
#include "engine/CardPictures.h"
#include "engine/CommonPictures.h"
#include "engine/Log.h"
#include "engine/SceneGraphChoice.h"
#include "engine/SignalRelay.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QThreadPool>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace engine {

namespace {

// Set by the constructor and cleared at the end of the destructor, so code that runs while the
// engine comes down still finds it through current().
Engine* s_current = nullptr;

QString errorsOf(const QQmlComponent& component)
{
    QStringList lines;
    for (const QQmlError& error : component.errors())
        lines << error.toString();
    return lines.join(u"; "_s);
}

QString orientationName(Orientation orientation)
{
    switch (orientation) {
    case Orientation::LandscapeAuto:
        return u"landscape (turning)"_s;
    case Orientation::LandscapeLeft:
        return u"landscape (fixed)"_s;
    case Orientation::Portrait:
        return u"portrait"_s;
    }
    return {};
}

} // namespace

Engine::Engine(EngineOptions options)
    : _options(std::move(options))
{
    if (s_current)
        throw std::logic_error("only one engine::Engine may exist at a time");
    s_current = this;

    // Qt's software drawing splits every fill of more than about a hundred rows across the
    // global thread pool and waits for it: for the table's small repaints the hand-over costs
    // more than the fill (threads woken and put to sleep dozens of times a frame, most of the
    // app's CPU in the kernel). One thread that stays keeps the hand-over to a single wake-up.
    QThreadPool::globalInstance()->setMaxThreadCount(1);
    QThreadPool::globalInstance()->setExpiryTimeout(-1);
    _qml = std::make_unique<QQmlEngine>();
    _cards = new PainterImageProvider(u"cards"_s);
    addCardPictures(*_cards);
    _qml->addImageProvider(u"cards"_s, _cards);
    _common = new PainterImageProvider(u"common"_s);
    addCommonPictures(*_common);
    _qml->addImageProvider(u"common"_s, _common);

    // Qt settles the scene graph backend with the first QQuickWindow, so the choice comes before
    // it.
    chooseSceneGraph();
    _window = std::make_unique<QQuickWindow>();
    _window->setColor(Qt::black);
    _window->setTitle(_options.title);
    _canvas = new Canvas(_window->contentItem());
    _canvas->keyHandler = [this](Key key) { return handleKey(key); };
    const auto fit = [this] { _canvas->fitInto(_window->size()); };
    QObject::connect(_window.get(), &QWindow::widthChanged, _canvas, fit);
    QObject::connect(_window.get(), &QWindow::heightChanged, _canvas, fit);
    _window->resize(_options.windowSize);
    fit();
    if (_options.showWindow)
        _window->show();
    // The start-up measurements read this line.
    QObject::connect(_window.get(), &QQuickWindow::frameSwapped, _window.get(), [this] {
        // frameSwapped comes with each frame; the flag limits the line to the first one after a
        // scene switch.
        if (_firstFramePending) {
            _firstFramePending = false;
            log(u"first frame of scene "_s + _sceneName);
        }
    });

    _timer.setTimerType(Qt::PreciseTimer);
    _timer.setInterval(16);
    QObject::connect(&_timer, &QTimer::timeout, [this] { onTimer(); });
    _sceneFrame.setSingleShot(true);
    _sceneFrame.setInterval(0);
    QObject::connect(&_sceneFrame, &QTimer::timeout, [this] {
        if (!_pendingScene || !_timer.isActive())
            return;
        onTimer();
        _timer.start(); // the next tick a whole frame later
    });
}

// The order matters: the timers stop so that no new frame starts, the controller goes while its
// elements exist, waiting flows unwind while the QML engine and the window are alive, and the
// window goes before the QML engine.
Engine::~Engine()
{
    _timer.stop();
    _sceneFrame.stop();
    _pendingScene.reset();
    SignalRelay::silence(_sceneRoot.data());
    _controller.reset();
    // Flows that still wait (delays, tweens) unwind now, while everything is alive.
    _clock.shutdown();
    _tweens.shutdown();
    delete _sceneRoot.data();
    _window.reset();
    _qml.reset();
    s_current = nullptr;
}

int Engine::addKeyFilter(KeyFilter filter)
{
    const int id = _nextKeyFilter++;
    _keyFilters.emplace_back(id, std::move(filter));
    return id;
}

void Engine::removeKeyFilter(int id)
{
    std::erase_if(_keyFilters, [id](const auto& entry) { return entry.first == id; });
}

bool Engine::handleKey(Key key)
{
    // A copy: a filter may add or remove filters (a box that closes).
    const auto filters = _keyFilters;
    for (auto it = filters.rbegin(); it != filters.rend(); ++it)
        if (it->second && it->second(key))
            return true;
    return _controller && _controller->onKey(key);
}

Engine* Engine::current()
{
    return s_current;
}

Node Engine::canvas() const
{
    return Node(_canvas);
}

Node Engine::sceneRoot() const
{
    return Node(_sceneRoot.data());
}

void Engine::registerScene(const QString& name, SceneFactory factory)
{
    _factories.insert(name, std::move(factory));
}

void Engine::loadScene(const QString& name)
{
    _pendingScene = name;
    scheduleSceneFrame();
}

void Engine::scheduleSceneFrame()
{
    // A fixed step keeps frames on the timer's beat, so that a replay steps the same frames.
    if (_pendingScene && _timer.isActive() && _options.fixedStep <= 0)
        _sceneFrame.start();
}

void Engine::step(double dt)
{
    // Can happen when code inside a frame runs a nested event loop in which the timer fires, or
    // calls step itself.
    if (_stepping) {
        log(u"engine: a frame was asked for inside a frame; ignored"_s);
        return;
    }
    _stepping = true;
    // Clears the flag on each way out, even when an exception leaves the step; otherwise all later
    // frames would be refused.
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset { _stepping };

    _clock.advance(dt);
    // The name is taken out before the switch, so a load asked for by the new controller's start()
    // stays pending for the next frame. Switching before resumeDelays lets the old controller's
    // flows that wait in a delay unwind in this same frame.
    if (_pendingScene)
        switchScene(*std::exchange(_pendingScene, std::nullopt));
    _clock.resumeDelays();
    _tweens.step();
    if (_controller) {
        try {
            _controller->update(dt);
        } catch (const std::exception& e) {
            log(u"scene %1: update failed: %2"_s.arg(_sceneName, QString::fromUtf8(e.what())));
        }
    }
    _clock.runFrameCallbacks(dt);
}

void Engine::endScene()
{
    SignalRelay::silence(_sceneRoot.data());
    // The controller goes first, so its destructor can still reach the elements. _sceneRoot is a
    // QPointer and turns null by itself on the delete; deleting null, as on the first load, does
    // nothing.
    _controller.reset();
    delete _sceneRoot.data();
    _sceneName.clear();
}

void Engine::switchScene(const QString& name)
{
    endScene();
    _sceneName = name;
    _firstFramePending = true;
    log(u"load scene "_s + name);

    // The base needs its trailing slash: "menu.qml" resolved against "qrc:/assets/scenes/" gives
    // "qrc:/assets/scenes/menu.qml", but without the slash "scenes" would be replaced.
    const QUrl url = _options.sceneBaseUrl.resolved(QUrl(name + u".qml"_s));
    QQmlComponent component(_qml.get(), url, QQmlComponent::PreferSynchronous);
    if (!component.isReady()) {
        log(u"scene %1 failed to load: %2"_s.arg(name,
            component.isLoading() ? u"still loading (use a file or qrc address)"_s
                                  : errorsOf(component)));
        return;
    }
    QObject* object = component.beginCreate(_qml->rootContext());
    auto* root = qobject_cast<QQuickItem*>(object);
    if (!root) {
        log(u"scene %1 failed to load: %2"_s.arg(
            name, object ? u"its root is not an Item"_s : errorsOf(component)));
        if (object) {
            // A creation once begun must be completed, even for an object about to be deleted.
            component.completeCreate();
            delete object;
        }
        return;
    }
    // The item parent puts the root on the canvas to be drawn, the object parent owns it. Both are
    // set before completeCreate, so Component.onCompleted handlers already find the canvas as
    // parent.
    root->setParentItem(_canvas);
    root->setParent(_canvas);
    component.completeCreate();
    if (component.isError())
        log(u"scene %1: %2"_s.arg(name, errorsOf(component)));
    root->setPosition({ 0, 0 });
    root->setSize({ Canvas::kWidth, Canvas::kHeight });
    _sceneRoot = root;
    buildController(name);
}

void Engine::buildController(const QString& name)
{
    const auto factory = _factories.constFind(name);
    if (factory == _factories.constEnd())
        return;
    try {
        _controller = (*factory)(SceneContext { *this, name, Node(_sceneRoot.data()) });
    } catch (const std::exception& e) {
        log(u"scene %1: controller failed: %2"_s.arg(name, QString::fromUtf8(e.what())));
        return;
    }
    // The controller is stored before start(), so keys and controller() reach it during start-up.
    // If start() throws, it is dropped and the scene's elements stay on the canvas without one.
    try {
        if (_controller)
            _controller->start();
    } catch (const std::exception& e) {
        log(u"scene %1: start failed: %2"_s.arg(name, QString::fromUtf8(e.what())));
        _controller.reset();
    }
}

void Engine::start()
{
    // Restarted here, so that time spent stopped does not count into the first frame.
    _elapsed.start();
    _timer.start();
    scheduleSceneFrame();
}

void Engine::stop()
{
    _timer.stop();
    _sceneFrame.stop();
}

void Engine::onTimer()
{
    // restart() returns the milliseconds since the last tick: 16 gives 0.016 s, while a stall of
    // 250 ms is cut to 0.1 s, so that delays and tweens do not jump far ahead.
    const double measured = std::clamp(double(_elapsed.restart()) / 1000.0, 0.0, 0.1);
    step(_options.fixedStep > 0 ? _options.fixedStep : measured);
}

int Engine::addFrameCallback(FrameClock::FrameCallback callback)
{
    return _clock.addFrameCallback(std::move(callback));
}

void Engine::removeFrameCallback(int id)
{
    _clock.removeFrameCallback(id);
}

QImage Engine::grabWindow()
{
    return _window->grabWindow();
}

void Engine::setTitle(const QString& title)
{
    _window->setTitle(title);
}

void Engine::setOrientation(Orientation orientation)
{
    if (orientation == _orientation)
        return;
    _orientation = orientation;
    // A desktop window cannot turn: it stays landscape whatever the scene asks for.
    log(u"orientation %1: the desktop window stays landscape"_s.arg(orientationName(orientation)));
}

void Engine::setKeepScreenOn(bool on)
{
    if (on && !_keepScreenOnLogged) {
        _keepScreenOnLogged = true;
        log(u"keep screen on: nothing to do on the desktop"_s);
    }
}

void Engine::addImageProvider(const QString& id, QQuickImageProvider* provider)
{
    _qml->addImageProvider(id, provider);
}

} // namespace engine
