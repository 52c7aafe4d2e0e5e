/*
 * Keeps the element, the root's blocker and the open flag in step.
 */
#include "ui/NormalPage.h"

void NormalPage::open()
{
    _isOpen = true;
    node.show();
    rootBlock().show();
}

void NormalPage::close()
{
    _isOpen = false;
    node.hide();
    rootBlock().hide();
}
