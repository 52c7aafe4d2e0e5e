#pragma once

#include "engine/Node.h"

// Places a drop-down `picker` below `target`: left edges aligned, the picker's top edge on the
// target's bottom edge, in the coordinates of the picker's parent.
void placeBelow(engine::Node& picker, const engine::Node& target);
