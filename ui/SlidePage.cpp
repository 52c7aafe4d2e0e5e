/*
 * Slides the page between two target positions, with `_slide` holding the one running tween that
 * each new move and the destructor kill first.
 */
#include "ui/SlidePage.h"

SlidePage::~SlidePage()
{
    _slide.kill();
}

void SlidePage::open()
{
    _isOpen = true;
    node.show();
    rootBlock().show();
    const double x = node.parent().width() / 2 - node.width() / 2;
    _slide.kill();
    _slide = engine::moveTo(node, { x, node.position().y() }, kSlideSeconds);
}

void SlidePage::close()
{
    _isOpen = false;
    rootBlock().hide();
    const double x = node.parent().width() / 2 + node.width() / 2;
    // The callback hides through its own copy of the node handle, so it needs no access to this
    // object.
    engine::Node page = node;
    _slide.kill();
    _slide = engine::Sequence()
                 .append(engine::Motion::move(node, { x, node.position().y() }, kSlideSeconds))
                 .appendCallback([page]() mutable { page.hide(); })
                 .play();
}
