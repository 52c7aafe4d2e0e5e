/*
 * Fills the box and wires its one button, which Enter also clicks.
 */
#include "ui/AMessageBox.h"

using namespace Qt::StringLiterals;

AMessageBox::AMessageBox(engine::Node node)
    : MessageBoxBase(std::move(node))
    , content(this->node.child(u"content"_s))
    , confirmBtn(this->node.child(u"confirm"_s))
{
}

void AMessageBox::show(const OptionBase& op)
{
    MessageBoxBase::show(op);
    content.setText(op.message);
    confirmBtn.onClick([this] {
        // Copied first, so the action stays valid whatever closing does to the option.
        const auto confirm = option.confirmCallBack;
        close();
        if (confirm)
            confirm();
    });
}

void AMessageBox::onEnterKey()
{
    confirmBtn.performClick();
}
