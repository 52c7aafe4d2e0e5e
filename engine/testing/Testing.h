#pragma once

#include "engine/Node.h"

#include <QPointF>
#include <QString>

// Helpers for screen tests: they drive the current engine the way a player would. Taps and
// drags are real mouse events sent to the window at the element's place on the canvas, so
// hit-testing, visibility, interactable and what lies on top all count. Paths are looked up
// from the current scene's root and a missing one throws std::runtime_error naming it.
namespace engine::testing {

constexpr double kFrame = 1.0 / 60;

Node node(const QString& path);

// Events at a point of canvas space (origin at its centre, y up).
void pressAt(QPointF canvasPoint);
void moveTo(QPointF canvasPoint);
void releaseAt(QPointF canvasPoint);
void clickAt(QPointF canvasPoint);

void press(const Node& node);
void release(const Node& node);
void click(const Node& node);
void press(const QString& path);
void release(const QString& path);
void click(const QString& path);
// Press on the element, move to `canvasTo` in `steps` moves, release there.
void drag(const Node& node, QPointF canvasTo, int steps = 5);
void drag(const QString& path, QPointF canvasTo, int steps = 5);

// Focuses the input, types `text` as key presses, then lets go of the focus (which ends the
// edit, as moving on to another field does).
void typeText(const Node& input, const QString& text);
void typeText(const QString& path, const QString& text);
// A key pressed and released on the window (Qt::Key_Escape, Qt::Key_Return, ...), to the focused
// field or, with none, the canvas.
void pressKey(int key);

// Steps frames of frame time; deferred deletions run between frames, as in the event loop.
void stepFrames(int frames, double dt = kFrame);
void stepSeconds(double seconds, double dt = kFrame);

} // namespace engine::testing
