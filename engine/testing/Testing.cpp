/*
 * Turns canvas points and scene nodes into Qt mouse and key events and sends them straight to the
 * engine's window. The path and node overloads end in the point functions, which share one sender
 * and one event clock. Delivery is synchronous, so handlers have run when a helper returns, but no
 * frame passes until one of the step functions is called.
 */
#include "engine/testing/Testing.h"

#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/Geometry.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QQuickWindow>
#include <cmath>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace engine::testing {

namespace {

Engine& engine()
{
    Engine* current = Engine::current();
    if (!current)
        throw std::logic_error("engine::testing needs a running engine::Engine");
    return *current;
}

ulong s_timestamp = 1000;

void sendMouse(
    QEvent::Type type, QPointF canvasPoint, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    Engine& e = engine();
    // The point goes from canvas space to the item's own coordinates, then to the window's scene
    // and the screen, since the event carries both of the last two.
    const QPointF local = geometry::toQt(e.canvas().item(), canvasPoint);
    const QPointF scene = e.canvas().item()->mapToScene(local);
    const QPointF global = e.window().mapToGlobal(scene);
    QMouseEvent event(type, scene, scene, global, button, buttons, Qt::NoModifier);
    // Far apart in time, so two taps never make a double click.
    s_timestamp += 500;
    event.setTimestamp(s_timestamp);
    QCoreApplication::sendEvent(&e.window(), &event);
}

void sendKey(QEvent::Type type, int key, const QString& text)
{
    QKeyEvent event(type, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(&engine().window(), &event);
}

} // namespace

Node node(const QString& path)
{
    return engine().sceneRoot().child(path);
}

void pressAt(QPointF canvasPoint)
{
    sendMouse(QEvent::MouseButtonPress, canvasPoint, Qt::LeftButton, Qt::LeftButton);
}

void moveTo(QPointF canvasPoint)
{
    // A move has no button of its own; the left button is reported as held, so it reads as part of
    // a drag.
    sendMouse(QEvent::MouseMove, canvasPoint, Qt::NoButton, Qt::LeftButton);
}

void releaseAt(QPointF canvasPoint)
{
    // Qt reports the buttons still down after the event, hence none here.
    sendMouse(QEvent::MouseButtonRelease, canvasPoint, Qt::LeftButton, Qt::NoButton);
}

void clickAt(QPointF canvasPoint)
{
    pressAt(canvasPoint);
    releaseAt(canvasPoint);
}

void press(const Node& node)
{
    pressAt(node.canvasPosition());
}

void release(const Node& node)
{
    // The position is read afresh, so an element that moved since the press is released at its new
    // place.
    releaseAt(node.canvasPosition());
}

void click(const Node& node)
{
    clickAt(node.canvasPosition());
}

void press(const QString& path)
{
    press(node(path));
}

void release(const QString& path)
{
    release(node(path));
}

void click(const QString& path)
{
    click(node(path));
}

void drag(const Node& node, QPointF canvasTo, int steps)
{
    const QPointF from = node.canvasPosition();
    pressAt(from);
    // At least one step avoids dividing by zero and makes the last move land on the target: 5
    // steps go to 0.2, 0.4, 0.6, 0.8 and 1.0 of the way.
    steps = std::max(steps, 1);
    for (int i = 1; i <= steps; ++i)
        moveTo(from + (canvasTo - from) * (double(i) / steps));
    releaseAt(canvasTo);
}

void drag(const QString& path, QPointF canvasTo, int steps)
{
    drag(node(path), canvasTo, steps);
}

void typeText(const Node& input, const QString& text)
{
    if (!input)
        throw std::runtime_error("typeText: no input element");
    engine().window().requestActivate();
    input.item()->forceActiveFocus();
    if (!input.item()->hasActiveFocus())
        throw std::runtime_error(
            u"typeText: %1 cannot take the keyboard focus"_s.arg(input.path()).toStdString());
    for (const QChar c : text) {
        sendKey(QEvent::KeyPress, 0, QString(c));
        sendKey(QEvent::KeyRelease, 0, QString(c));
    }
    // The player moves on (the field's end of edit) without pressing Enter, which would press
    // the form's main button.
    input.item()->setFocus(false);
}

void pressKey(int key)
{
    Engine& e = engine();
    e.window().requestActivate();
    // A field that already has the focus keeps it and receives the key.
    if (!e.window().activeFocusItem())
        e.canvas().item()->forceActiveFocus();
    const QString text = key == Qt::Key_Return ? u"\r"_s
        : key == Qt::Key_Escape                ? u"\x1b"_s
                                               : QString();
    sendKey(QEvent::KeyPress, key, text);
    sendKey(QEvent::KeyRelease, key, text);
}

void typeText(const QString& path, const QString& text)
{
    typeText(node(path), text);
}

void stepFrames(int frames, double dt)
{
    Engine& e = engine();
    for (int i = 0; i < frames; ++i) {
        e.step(dt);
        // Deferred deletions otherwise wait for an event loop, which this loop does not run.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

void stepSeconds(double seconds, double dt)
{
    // Part of a frame counts as a whole one: 0.51 s at 1/60 is 30.6, so 31 frames. The small
    // subtraction keeps rounding noise just above a whole number from adding a frame.
    stepFrames(int(std::ceil(seconds / dt - 1e-6)), dt);
}

} // namespace engine::testing
