#pragma once

#include "engine/Node.h"

#include <QJsonArray>
#include <QPointF>
#include <QRectF>
#include <QString>

// The current scene's elements as the control protocol names them: "/"-separated object names
// from the scene's root, unnamed items (layouts, wrappers) being transparent, as Node::find
// reads a path.
namespace control {

// Each named element under `root` (not `root` itself) down to `depth` named levels (-1: all):
// path (with `prefix` in front), visible, enabled, text when it shows one, and its rectangle in
// window pixels. Elements sharing a name under one parent (rows, preset buttons, wheel entries)
// are told apart: the second is "name#2", the third "name#3".
QJsonArray listElements(const engine::Node& root, const QString& prefix, int depth);

// The element a path names, "name#N" naming the Nth element of that name under its parent; none
// when the path names nothing.
engine::Node findElement(const engine::Node& root, const QString& path);

// The text the element shows: its own, else that of its first shown descendant with one.
QString shownText(const engine::Node& node);

// The element's rectangle in window pixels.
QRectF windowRect(const engine::Node& node);

// The element that takes a press at `windowPoint`: the topmost shown (even if transparent),
// enabled item that accepts mouse buttons and holds the point, texts passing presses on; none
// when nothing does.
engine::Node inputAt(const engine::Node& root, QPointF windowPoint);

// The path of `node` from `root` as listElements names it ("" when it lies outside `root`).
QString pathFrom(const engine::Node& root, const engine::Node& node);

} // namespace control
