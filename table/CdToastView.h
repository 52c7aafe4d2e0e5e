#pragma once

#include "engine/Node.h"

#include <QString>

// The count-down toast: one line of text in a pill 40 units wider than the text.
class CdToastView {
public:
    explicit CdToastView(engine::Node node);

    void updateText(const QString& text);

    engine::Node node;
    engine::Node textLabel;
};
