/*
 * Shows or hides a picker together with the stack's blocker and places it afresh below
 * `targetNode` at each opening, so `targetNode` must be set before open().
 */
#include "ui/DropDownPage.h"

DropDownPage::DropDownPage(engine::Node node, engine::Node mask)
    : PageBase(std::move(node))
    , mask(std::move(mask))
{
}

void DropDownPage::open()
{
    if (node.isVisible()) {
        close();
        return;
    }
    _isOpen = true;
    mask.show();
    node.show();
    placeBelowTarget();
}

void DropDownPage::close()
{
    _isOpen = false;
    mask.hide();
    node.hide();
}

void DropDownPage::placeBelowTarget()
{
    const QPointF at = targetNode.positionIn(node.parent());
    // Positions are centres, with y pointing up.
    const double x = at.x() - (targetNode.width() / 2 - node.width() / 2);
    const double y = at.y() - (node.height() / 2 + targetNode.height() / 2);
    node.setPosition(x, y);
}
