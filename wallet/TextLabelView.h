#pragma once

#include "engine/Node.h"

// A label row: its title "Texttitle" and value "value".
class TextLabelView {
public:
    explicit TextLabelView(engine::Node node);

    engine::Node node;
    engine::Node titleText;
    engine::Node valueText;
};
