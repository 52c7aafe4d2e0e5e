#include "ui/AQuestionBox.h"

using namespace Qt::StringLiterals;

AQuestionBox::AQuestionBox(engine::Node node)
    : MessageBoxBase(std::move(node))
    , content(this->node.child(u"content"_s))
    , cancle_btn(this->node.child(u"no"_s))
    , confirm_btn(this->node.child(u"yes"_s))
    , close_btn(this->node.child(u"close_btn"_s))
{
}

void AQuestionBox::answer(const std::function<void()>& action)
{
    // Closes when the action returns or throws, so a failing action never leaves the player
    // facing a box that no longer answers.
    struct CloseAfter {
        AQuestionBox* box;
        ~CloseAfter() { box->close(); }
    } closeAfter { this };
    const auto run = action;
    if (run)
        run();
}

void AQuestionBox::show(const OptionBase& op)
{
    MessageBoxBase::show(op);
    content.setText(op.message);
    confirm_btn.onClick([this] { answer(option.confirmCallBack); });
    cancle_btn.onClick([this] { answer(option.cancleCallBack); });
    close_btn.onClick([this] { close(); });
}

void AQuestionBox::onCancleAction()
{
    if (!option.force)
        close();
}
