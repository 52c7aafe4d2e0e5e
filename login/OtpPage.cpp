/*
 * Carries the PIN half of registration and reset. A click on the send button spawns sendPin(),
 * which checks the number, asks the server for a PIN and keeps its id in `pinId`; canConfirm()
 * then lets the derived page send its own request with that id. The cool-down lives in Config, so
 * a PIN sent from one page also holds back the other.
 */
#include "login/OtpPage.h"

#include "api/UserApi.h"
#include "core/Config.h"
#include "login/MobileRule.h"
#include "registry/Constants.h"
#include "registry/PlayerMessage.h"
#include "ui/ButtonLock.h"
#include "ui/PageStack.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

const QString loginPath = u"Button_login"_s;
const QString phonePath = u"Input_phoneNumber"_s;
const QString passwordPath = u"Input_password"_s;
const QString otpPath = u"Input_otp"_s;
const QString sendPath = u"Button_send"_s;
const QString sendTextPath = u"Button_send/Text"_s;

} // namespace

OtpPage::OtpPage(
    engine::Node node, PageStack& stack, engine::Flows& flows, const QString& confirmPath)
    : NormalPage(std::move(node))
    , stack(stack)
    , login_button(this->node.child(loginPath))
    , phoneNumber(this->node.child(phonePath))
    , passwordField(this->node.child(passwordPath))
    , otpInput(this->node.child(otpPath))
    , sendOtp(this->node.child(sendPath))
    , confirmButton(this->node.child(confirmPath))
    , sendOtpText(this->node.child(sendTextPath))
    , _flows(flows)
{
    login_button.onClick([this] { openLoginPage(); });
    sendOtp.onClick([this] { OnSendOtp(); });
    mainButton = confirmButton;
    refreshSendText();
}

QStringList OtpPage::elementPaths(const QString& confirmPath)
{
    return { loginPath, phonePath, passwordPath, otpPath, sendPath, sendTextPath, confirmPath };
}

void OtpPage::openLoginPage()
{
    close();
    stack.openPage(u"loginPage"_s);
}

void OtpPage::OnSendOtp()
{
    // sendPin() writes to members after its wait, so the page must outlive the flow.
    _flows.spawn(u"OnSendOtp"_s, sendPin());
}

engine::Task<> OtpPage::sendPin()
{
    if (Config::otpTimer > 0)
        co_return;
    const QString number = phoneNumber.text();
    if (!MobileRule::isValid(number)) {
        PlayerMessage::showText(u"text_wrong_mobile_no"_s);
        co_return;
    }

    CommonResult<PinID> reply;
    {
        // The inner block limits the lock to the request: it is destroyed before the reply is
        // looked at, and also when the request throws.
        ButtonLock busy(sendOtp);
        reply = co_await UserApi::sendOtp(MobileRule::account(number));
    }
    if (!reply.succ || !reply.data) {
        PlayerMessage::show(reply.msg);
        co_return;
    }

    // Reached only after a successful send, so a refused one can be repeated at once and leaves an
    // earlier `pinId` in place.
    Config::otpTimer = kCoolDown;
    pinId = reply.data->pinId;
    PlayerMessage::showText(u"text_otp_sent"_s);
}

// Examples: 29.5 shows "30", 28.5 shows "28". From 0.5 down to just above zero the text is "0" and
// sendPin() still returns early.
void OtpPage::refreshSendText()
{
    // std::nearbyint rounds in the default mode, to nearest with halves to even.
    const QString shown = Config::otpTimer > 0
        ? QString::number(static_cast<long>(std::nearbyint(Config::otpTimer)))
        : Constants::i18n().text(u"text_Send_OTP"_s);
    // The scene calls this each frame, so the text is written only when it changes.
    if (sendOtpText.text() != shown)
        sendOtpText.setText(shown);
}

// The derived pages dereference `pinId` after this test, so the has_value() part must stay.
bool OtpPage::canConfirm() const
{
    return MobileRule::isValid(phoneNumber.text()) && !passwordField.text().isEmpty()
        && pinId.has_value();
}

std::string OtpPage::typedOtp() const
{
    return otpInput.text().toStdString();
}

std::string OtpPage::typedPassword() const
{
    return passwordField.text().toStdString();
}
