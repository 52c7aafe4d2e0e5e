/*
 * Shows the message at once and leaves the closing to a spawned task, which waits out the delay
 * and then calls `close()`.
 */
#include "ui/ToastBox.h"

#include "engine/Delay.h"

using namespace Qt::StringLiterals;

ToastBox::ToastBox(engine::Node node)
    : MessageBoxBase(std::move(node))
    , msgText(this->node.child(u"text_msg"_s))
    , _flows(u"toast"_s)
{
}

void ToastBox::show(const OptionBase& op)
{
    option = op;
    node.show();
    msgText.setText(op.message);
    _flows.spawn(u"close"_s, closeLater());
}

engine::Task<> ToastBox::closeLater()
{
    co_await engine::delay(kShowSeconds);
    close();
}
