#include "autoplay/Finger.h"

#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/Geometry.h"
#include "engine/Node.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>

Finger::Finger(engine::Engine& engine)
    : _engine(engine)
{
}

void Finger::tap(QPointF at)
{
    _steps.push_back([this, at] { mouse(QEvent::MouseButtonPress, at); });
    _steps.push_back([this, at] { mouse(QEvent::MouseButtonRelease, at); });
}

void Finger::tap(const engine::Node& node)
{
    tap(node.canvasPosition());
}

void Finger::drag(QPointF from, QPointF to, int moves)
{
    moves = std::max(moves, 1);
    _steps.push_back([this, from] { mouse(QEvent::MouseButtonPress, from); });
    pause(1);
    for (int i = 1; i <= moves; ++i) {
        const QPointF at = from + (to - from) * (double(i) / moves);
        _steps.push_back([this, at] { mouse(QEvent::MouseMove, at); });
        pause(1);
    }
    pause(12);
    _steps.push_back([this, to] { mouse(QEvent::MouseButtonRelease, to); });
}

void Finger::type(const engine::Node& field, const QString& text)
{
    tap(field);
    QPointer<QQuickItem> item = field.item();
    _steps.push_back([this, item] {
        // A tap focuses a field; on a window without a real pointer focus may need the nudge.
        if (item && !item->hasActiveFocus()) {
            _engine.window().requestActivate();
            item->forceActiveFocus();
        }
    });
    _steps.push_back([item] {
        if (item && item->property("text").isValid())
            item->setProperty("text", QString());
    });
    for (const QChar c : text)
        _steps.push_back([this, c] { key(0, QString(c)); });
    // Moving on ends the edit; Enter would press the form's main button before the next field.
    _steps.push_back([item] {
        if (item)
            item->setFocus(false);
    });
}

void Finger::press(int key)
{
    const QString text = key == Qt::Key_Return ? QStringLiteral("\r") : QString();
    _steps.push_back([this, key, text] {
        // The keyboard's keys go to the scene: to its focused field, else to the canvas (a field
        // that ended its edit, or a window that never had a real keyboard, leaves none).
        QQuickItem* canvas = _engine.canvas().item();
        QQuickItem* focused = _engine.window().activeFocusItem();
        if (focused != canvas && !(focused && canvas->isAncestorOf(focused))) {
            _engine.window().requestActivate();
            canvas->forceActiveFocus();
        }
        this->key(key, text);
    });
}

void Finger::pause(int frames)
{
    for (int i = 0; i < frames; ++i)
        _steps.push_back([] {});
}

void Finger::step()
{
    if (_steps.empty())
        return;
    auto next = std::move(_steps.front());
    _steps.pop_front();
    next();
}

void Finger::mouse(int type, QPointF at)
{
    const QPointF local = engine::geometry::toQt(_engine.canvas().item(), at);
    const QPointF scene = _engine.canvas().item()->mapToScene(local);
    const QPointF global = _engine.window().mapToGlobal(scene);
    const auto eventType = static_cast<QEvent::Type>(type);
    const Qt::MouseButton button = eventType == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons buttons
        = eventType == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(eventType, scene, scene, global, button, buttons, Qt::NoModifier);
    // Taps far apart in time never make a double click.
    _timestamp += 500;
    event.setTimestamp(_timestamp);
    QCoreApplication::sendEvent(&_engine.window(), &event);
}

void Finger::key(int key, const QString& text)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(&_engine.window(), &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(&_engine.window(), &release);
}
