#pragma once

#include <QPointF>
#include <QString>
#include <deque>
#include <functional>

namespace engine {
class Engine;
class Node;
} // namespace engine

// A finger on the window: taps, drags and typing become real mouse and key events sent to the
// window at places of the canvas (origin at its centre, y up), one event per frame so that the
// scene sees a gesture unfold the way it does under a person's hand.
class Finger {
public:
    explicit Finger(engine::Engine& engine);

    void tap(QPointF at);
    void tap(const engine::Node& node);
    // Presses at `from`, moves to `to` over `moves` frames, holds a little and lets go there.
    void drag(QPointF from, QPointF to, int moves = 12);
    // Taps the text field, then types `text` key by key and ends the edit by moving on.
    void type(const engine::Node& field, const QString& text);
    // Presses and releases a key (Qt::Key_Escape, Qt::Key_Return), as the keyboard does.
    void press(int key);
    // Does nothing for `frames` frames.
    void pause(int frames);

    // Sends the next event of the gestures asked for; call once a frame.
    void step();
    bool busy() const { return !_steps.empty(); }

private:
    void mouse(int type, QPointF at);
    void key(int key, const QString& text);

    engine::Engine& _engine;
    std::deque<std::function<void()>> _steps;
    unsigned long _timestamp = 1000;
};
