#pragma once

#include "engine/Node.h"

#include <QPointF>
#include <QString>

// A hint bubble: a full-size button that hides it when tapped, the bubble "Content" and its
// text "Text".
class HintView {
public:
    explicit HintView(engine::Node node);

    void show(QPointF position, const QString& msg);

    engine::Node node;
    engine::Node popView;
    engine::Node msgText;
};
