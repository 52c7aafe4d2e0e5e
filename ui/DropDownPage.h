#pragma once

#include "ui/PageBase.h"

// A picker dropped down below the element that opened it (`targetNode`), over the stack's
// blocker `mask`. Opening one already shown closes it instead.
class DropDownPage : public PageBase {
public:
    DropDownPage(engine::Node node, engine::Node mask);

    void open() override;
    void close() override;

    engine::Node targetNode;
    engine::Node mask;

private:
    // Left edges aligned, the picker's top edge on the target's bottom edge, in the coordinates
    // of the picker's parent.
    void placeBelowTarget();
};
