/*
 * Runs the sign-in: a click on the main button spawns signIn(), which checks region, number and
 * password in that order, shows a message for the first that fails, and sends the request only
 * when all three pass. A success stores the token and loads the "hall" scene. The two link buttons
 * close this page and open another by its name in the stack.
 */
#include "login/Page_Login.h"

#include "api/UserApi.h"
#include "core/ResLoder.h"
#include "login/MobileRule.h"
#include "registry/Constants.h"
#include "registry/PlayerMessage.h"
#include "ui/ButtonLock.h"
#include "ui/PageStack.h"

using namespace Qt::StringLiterals;

namespace {

const QString forgetPath = u"Button_forget"_s;
const QString joinPath = u"Button_join"_s;
const QString loginPath = u"login_Button"_s;
const QString phonePath = u"Input_phoneNumber"_s;
const QString passwordPath = u"Input_password"_s;

} // namespace

Page_Login::Page_Login(engine::Node node, PageStack& stack, engine::Flows& flows)
    : NormalPage(std::move(node))
    , stack(stack)
    , forget(this->node.child(forgetPath))
    , join(this->node.child(joinPath))
    , LoginGame(this->node.child(loginPath))
    , _phoneNumber(this->node.child(phonePath))
    , _password(this->node.child(passwordPath))
    , _flows(flows)
{
    forget.onClick([this] { openResetPanel(); });
    join.onClick([this] { openRegisterPanel(); });
    LoginGame.onClick([this] { loginGame(); });
    mainButton = LoginGame;
}

QStringList Page_Login::elementPaths()
{
    return { forgetPath, joinPath, loginPath, phonePath, passwordPath };
}

void Page_Login::openResetPanel()
{
    close();
    stack.openPage(u"loginReset"_s);
}

void Page_Login::openRegisterPanel()
{
    close();
    stack.openPage(u"loginRegister"_s);
}

void Page_Login::loginGame()
{
    _flows.spawn(u"loginGame"_s, signIn());
}

engine::Task<> Page_Login::signIn()
{
    if (Constants::isForbenArea()) {
        PlayerMessage::showRestrictedRegion();
        co_return;
    }
    // Number and password are copied before the wait, so typing during the request does not change
    // what is sent.
    const QString number = _phoneNumber.text();
    if (!MobileRule::isValid(number)) {
        PlayerMessage::showText(u"text_wrong_mobile_no"_s);
        co_return;
    }
    const QString password = _password.text();
    if (password.isEmpty()) {
        PlayerMessage::showText(u"text_password_not_input"_s);
        co_return;
    }

    CommonResult<RefreshToken> reply;
    {
        // The lock lasts for the request alone; its block ends before the reply is judged.
        ButtonLock busy(LoginGame);
        reply = co_await UserApi::mobileLogin(MobileRule::account(number), password.toStdString());
    }
    // Both tests are needed: `succ` may come without a payload, and the token is read from `data`
    // below.
    if (!reply.succ || !reply.data) {
        PlayerMessage::show(reply.msg);
        co_return;
    }

    // Stored before the lobby is loaded, so the token is in place when that scene starts.
    Constants::updateAccessToken(reply.data->token);
    Constants::native().facebookEvent(u"login_success"_s);
    // The coroutine runs on after this call; the two events below go through static services and
    // touch no member of the page.
    ResLoder::loadScene(u"hall"_s, 0);
    Constants::native().googleEvent(u"login"_s, u"{ type = modify }"_s);
    Constants::native().facebookEvent(u"login"_s);
}
