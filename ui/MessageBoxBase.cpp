/*
 * Shows and closes a box together with the shared blocker, and runs its confirm callback on
 * cancle().
 */
#include "ui/MessageBoxBase.h"

using namespace Qt::StringLiterals;

MessageBoxBase::MessageBoxBase(engine::Node node)
    : node(std::move(node))
{
}

MessageBoxBase::~MessageBoxBase() = default;

engine::Node MessageBoxBase::block() const
{
    return node.parent().find(u"block"_s);
}

void MessageBoxBase::show(const OptionBase& op)
{
    open();
    option = op;
}

void MessageBoxBase::open()
{
    block().show();
    node.show();
}

void MessageBoxBase::close()
{
    block().hide();
    node.destroy();
}

void MessageBoxBase::onCancleAction()
{
    if (!option.force)
        cancle();
}

void MessageBoxBase::cancle()
{
    // Copied first: close() destroys the element, and this object with it, so `option` may be gone
    // afterwards.
    const auto confirm = option.confirmCallBack;
    close();
    if (confirm)
        confirm();
}
