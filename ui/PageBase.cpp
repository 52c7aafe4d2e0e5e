#include "ui/PageBase.h"

#include "engine/Log.h"

#include <stdexcept>

using namespace Qt::StringLiterals;

PageBase::PageBase(engine::Node node)
    : node(std::move(node))
{
    // Taps on the page stay on it; they must not reach the blocker below, which closes pages.
    this->node.blockInput();
    _closeButton = this->node.find(u"close"_s);
    if (_closeButton)
        _closeButton.onClick([this] { close(); });
}

PageBase::~PageBase()
{
    // The element may outlive this object; its button must not call into a dead page.
    _closeButton.onClick({});
}

void PageBase::open()
{
    _isOpen = true;
}

void PageBase::close()
{
    _isOpen = false;
}

engine::Node PageBase::rootBlock() const
{
    engine::Node block = node.parent().find(u"block"_s);
    if (!block) {
        const QString error = u"page %1: its root has no element block"_s.arg(node.path());
        engine::log(error);
        throw std::runtime_error(error.toStdString());
    }
    return block;
}
