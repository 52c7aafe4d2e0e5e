#pragma once

#include "engine/FrameClock.h"
#include "engine/Node.h"
#include "engine/SceneController.h"
#include "engine/TweenRunner.h"

#include <QElapsedTimer>
#include <QHash>
#include <QImage>
#include <QSize>
#include <QString>
#include <QTimer>
#include <QUrl>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QQmlEngine;
class QQuickImageProvider;
class QQuickWindow;

namespace engine {

class Canvas;
class PainterImageProvider;

enum class Orientation {
    LandscapeAuto, // landscape, turning between its two sides
    LandscapeLeft, // landscape, fixed
    Portrait, // portrait, fixed
};

struct EngineOptions {
    // Folder of the scenes' QML files ("<base>/<name>.qml"); tests point it at fixtures.
    QUrl sceneBaseUrl = QUrl(QStringLiteral("qrc:/assets/scenes/"));
    QString title = QStringLiteral("Rummy");
    QSize windowSize = QSize(1280, 720);
    bool showWindow = true;
    // Seconds each frame of start() advances the clock by; 0 measures the time elapsed. A
    // fixed step makes frame time a function of the frame number (recorded sessions).
    double fixedStep = 0;
};

// The one engine of the process (tests: of one test). Owns the QML engine, the window with its
// 1280 x 720 design canvas, the frame clock, the tweens, the scenes and the picture atlases
// ("cards", "common"). Engine::current() is how delays and tweens find it; it is the only
// global of the engine layer.
class Engine {
public:
    explicit Engine(EngineOptions options = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine* current();

    QQmlEngine& qml() { return *_qml; }
    QQuickWindow& window() { return *_window; }
    Node canvas() const;
    FrameClock& clock() { return _clock; }
    TweenRunner& tweens() { return _tweens; }

    // --- scenes
    void registerScene(const QString& name, SceneFactory factory);
    template <typename Controller> void registerScene(const QString& name)
    {
        registerScene(name,
            [](const SceneContext& context) { return std::make_unique<Controller>(context); });
    }
    // Loads "<base>/<name>.qml" at the start of the next frame (never inside the caller's
    // stack): ends the old controller, then deletes the old scene's elements, writes
    // "load scene NAME" to the log, builds the new elements in the canvas, then the registered
    // controller (a name without one loads its QML alone) and calls its start(). A QML that does
    // not load is logged with its errors and leaves the canvas empty.
    void loadScene(const QString& name);
    bool isLoadPending() const { return _pendingScene.has_value(); }
    QString sceneName() const { return _sceneName; }
    Node sceneRoot() const;
    SceneController* controller() const { return _controller.get(); }

    // --- frames
    // One frame: a pending scene load, due delays, tweens, the controller's update(dt), then
    // the frame callbacks of services.
    void step(double dt);
    double time() const { return _clock.time(); }
    quint64 frame() const { return _clock.frame(); }
    // Drives step() from a 16 ms precise timer with the measured elapsed time (at most 0.1 s
    // per frame), or with the options' fixed step. While it runs with measured time, a scene
    // asked for gets its frame at once instead of at the next tick.
    void start();
    void stop();
    bool isRunning() const { return _timer.isActive(); }
    int addFrameCallback(FrameClock::FrameCallback callback);
    void removeFrameCallback(int id);

    // --- keys: the back and Enter keys go to the filters, newest first, until one uses the key
    // (a message layer over the scene), then to the scene's controller.
    using KeyFilter = std::function<bool(Key)>;
    int addKeyFilter(KeyFilter filter);
    void removeKeyFilter(int id);
    bool handleKey(Key key);

    // --- window and device
    QImage grabWindow();
    void setTitle(const QString& title);
    void setOrientation(Orientation orientation);
    Orientation orientation() const { return _orientation; }
    void setKeepScreenOn(bool on);

    // --- pictures: "image://<id>/<name>"; the QML engine takes the provider.
    void addImageProvider(const QString& id, QQuickImageProvider* provider);
    PainterImageProvider& cardPictures() { return *_cards; }
    PainterImageProvider& commonPictures() { return *_common; }

private:
    void switchScene(const QString& name);
    void endScene();
    void buildController(const QString& name);
    void onTimer();
    void scheduleSceneFrame();

    EngineOptions _options;
    std::unique_ptr<QQmlEngine> _qml;
    std::unique_ptr<QQuickWindow> _window;
    Canvas* _canvas = nullptr;
    PainterImageProvider* _cards = nullptr;
    PainterImageProvider* _common = nullptr;
    FrameClock _clock;
    TweenRunner _tweens { _clock };

    std::vector<std::pair<int, KeyFilter>> _keyFilters;
    int _nextKeyFilter = 1;

    QHash<QString, SceneFactory> _factories;
    std::optional<QString> _pendingScene;
    QString _sceneName;
    // A scene was loaded and no frame has shown it yet ("first frame of scene NAME" is logged).
    bool _firstFramePending = false;
    QPointer<QQuickItem> _sceneRoot;
    std::unique_ptr<SceneController> _controller;

    bool _stepping = false;
    QTimer _timer;
    QTimer _sceneFrame; // the early frame of a scene asked for between ticks
    QElapsedTimer _elapsed;
    Orientation _orientation = Orientation::LandscapeAuto;
    bool _keepScreenOnLogged = false;
};

} // namespace engine
