/*
 * Lines a drop-down up with its target by centre positions, y pointing up: a 300-wide picker under
 * a 200-wide target at x 0 gets x 50.
 */
#include "ui/DropPlacement.h"

void placeBelow(engine::Node& picker, const engine::Node& target)
{
    const QPointF at = target.positionIn(picker.parent());
    const double x = at.x() - (target.width() / 2 - picker.width() / 2);
    const double y = at.y() - (picker.height() / 2 + target.height() / 2);
    picker.setPosition(x, y);
}
