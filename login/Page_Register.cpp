/*
 * Completes OtpPage with the registration request. The confirm click spawns registerAccount(),
 * which stops at a forbidden region or incomplete details and otherwise sends PIN, password and
 * `pinId`; a success stores the token and loads "hall".
 */
#include "login/Page_Register.h"

#include "api/UserApi.h"
#include "core/Config.h"
#include "core/ResLoder.h"
#include "registry/Constants.h"
#include "registry/PlayerMessage.h"
#include "ui/ButtonLock.h"

using namespace Qt::StringLiterals;

Page_Register::Page_Register(engine::Node node, PageStack& stack, engine::Flows& flows)
    : OtpPage(std::move(node), stack, flows, confirmPath)
{
    confirmButton.onClick([this] { OnConfirmRegister(); });
}

void Page_Register::OnConfirmRegister()
{
    _flows.spawn(u"OnConfirmRegister"_s, registerAccount());
}

engine::Task<> Page_Register::registerAccount()
{
    if (Constants::isForbenArea()) {
        PlayerMessage::showRestrictedRegion();
        co_return;
    }
    if (!canConfirm())
        co_return;

    CommonResult<PinLogin> reply;
    {
        ButtonLock busy(confirmButton);
        // canConfirm() has made sure that `pinId` holds a value. The phone number is not passed;
        // the id of the PIN stands in for it.
        reply = co_await UserApi::pinLogin(typedOtp(), typedPassword(), *pinId);
    }
    if (!reply.succ || !reply.data) {
        PlayerMessage::show(reply.msg);
        co_return;
    }

    Constants::updateAccessToken(reply.data->token);
    Constants::native().facebookEvent(u"registration_success"_s);
    Constants::native().googleEvent(u"registeration_success"_s, u"{ type = modify }"_s);
    // Set before the load, so the lobby finds it when it starts.
    Config::register_ = true;
    ResLoder::loadScene(u"hall"_s, 0);
}
