#pragma once

#include "engine/Flows.h"
#include "engine/Keys.h"
#include "engine/Node.h"

#include <QString>
#include <functional>
#include <memory>

namespace engine {

class Engine;

// What a scene's controller is built with: the scene's name and its root element, already
// in the canvas.
struct SceneContext {
    Engine& engine;
    QString name;
    Node root;
};

// The C++ side of one scene: built when its QML has loaded (resolve element paths in the
// constructor), then start(), then update(dt) once per frame; destroyed when the scene ends,
// before its elements. Its flows end with it.
class SceneController {
public:
    explicit SceneController(const SceneContext& context);
    virtual ~SceneController();
    SceneController(const SceneController&) = delete;
    SceneController& operator=(const SceneController&) = delete;

    virtual void start() { }
    virtual void update(double dt) { (void)dt; }
    // The back or Enter key, when no message box took it; true when the key was used.
    virtual bool onKey(Key key)
    {
        (void)key;
        return false;
    }

    Engine& engine() const { return _engine; }
    const QString& sceneName() const { return _name; }
    Node root() const { return _root; }

protected:
    Flows flows;

private:
    Engine& _engine;
    QString _name;
    Node _root;
};

using SceneFactory = std::function<std::unique_ptr<SceneController>(const SceneContext&)>;

} // namespace engine
