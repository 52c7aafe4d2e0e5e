/*
 * Completes OtpPage with the password reset. Unlike registration it checks no region and stores no
 * token: a success reports the change and goes back to "loginPage".
 */
#include "login/Page_Reset.h"

#include "api/UserApi.h"
#include "registry/PlayerMessage.h"
#include "ui/ButtonLock.h"
#include "ui/PageStack.h"

using namespace Qt::StringLiterals;

Page_Reset::Page_Reset(engine::Node node, PageStack& stack, engine::Flows& flows)
    : OtpPage(std::move(node), stack, flows, confirmPath)
{
    confirmButton.onClick([this] { OnConfirmReset(); });
}

void Page_Reset::OnConfirmReset()
{
    // resetPassword() uses close() and `stack` after its wait, so the page must outlive the flow.
    _flows.spawn(u"OnConfirmReset"_s, resetPassword());
}

engine::Task<> Page_Reset::resetPassword()
{
    if (!canConfirm())
        co_return;

    // The payload is not read, so `succ` alone decides and an empty `data` still counts as
    // success.
    CommonResult<ResetPassword> reply;
    {
        ButtonLock busy(confirmButton);
        reply = co_await UserApi::resetPassword(typedOtp(), typedPassword(), *pinId);
    }
    // The server's own reason is not shown here.
    if (!reply.succ) {
        PlayerMessage::showText(u"text_reset_password_failed"_s);
        co_return;
    }

    PlayerMessage::showText(u"text_password_change"_s);
    close();
    stack.openPage(u"loginPage"_s);
}
