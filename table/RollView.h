#pragma once

#include "engine/Node.h"

#include <QString>

// A scrolling list used as a wheel picker: the item at the list's position is enlarged and its
// text is the picked value.
class RollView {
public:
    // `scroll` is the list; `content` holds the items, each `height` units tall.
    RollView(engine::Node scroll, engine::Node content, double height);

    void update();

    engine::Node acvive;
    engine::Node inactive;
    engine::Node scroll;
    double height;
    engine::Node content;
    engine::Node current;
    int index = 1;
    QString data;
};
