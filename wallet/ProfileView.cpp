/*
 * Runs the mobile and e-mail parts of the profile tab. For the mobile number, one input field
 * takes first the number and then the PIN: sendPin stores the pinId of the reply, and verify sends
 * it back with the typed code. The e-mail is bound in a single request. Both write the confirmed
 * value into the cached record and bind the view again from there, so what is shown comes from the
 * cache. Requests run as flows, and failures end in the error line of their part.
 */
#include "wallet/ProfileView.h"

#include "api/WalletApi.h"
#include "registry/PlayerMessage.h"
#include "ui/ButtonLock.h"
#include "wallet/KycRules.h"

using namespace Qt::StringLiterals;

ProfileView::ProfileView(engine::Node node, engine::Flows& flows)
    : node(std::move(node))
    , mobileHintText(this->node.child(u"text_mobile_hint"_s))
    , mobileText(this->node.child(u"text_mobile"_s))
    , mobileVerifyText(this->node.child(u"text_mobile_verify"_s))
    , mobileInput(this->node.child(u"MobileInputField"_s))
    , mobileOtpBtn(this->node.child(u"btn_mobile_otp"_s))
    , mobileVerifyBtn(this->node.child(u"btn_mobile_verify"_s))
    , mobileChangeBtn(this->node.child(u"btn_mobile_change"_s))
    , mobileErrorText(this->node.child(u"text_mobile_error"_s))
    , emailHintText(this->node.child(u"text_emil_hint"_s))
    , emailText(this->node.child(u"text_emil"_s))
    , emailInput(this->node.child(u"emilInputField"_s))
    , emailBindBtn(this->node.child(u"btn_emil_otp"_s))
    , emailChangeBtn(this->node.child(u"btn_emil_change"_s))
    , emailErrorText(this->node.child(u"text_emil_error"_s))
    , _flows(flows)
{
    mobileOtpBtn.onClick([this] { onMobileOtpBtnClick(); });
    mobileVerifyBtn.onClick([this] { onMobileVerifyBtnClick(); });
    emailBindBtn.onClick([this] { onEmailBindBtnClick(); });
    mobileVerifyText.child(u"btn_cnacel"_s).onClick([this] { onCancel(); });
    mobileChangeBtn.onClick([this] { onMobileChange(); });
    emailChangeBtn.onClick([this] { onEmailChange(); });
}

void ProfileView::setPlaceholder(engine::Node input, const QString& key)
{
    input.setProperty("placeholderText", PlayerMessage::text(key));
}

// Each part has two faces: the confirmed value with its change button, or the input with its
// action button. A missing record is treated as empty values, and the change handlers then set up
// the input face.
void ProfileView::bindViewData(const std::optional<IKycdocModel>& record)
{
    mobileErrorText.setText({});
    emailErrorText.setText({});
    mobileVerifyText.hide();
    mobileHintText.show();
    const std::string mobile = record ? record->mobile_no : std::string();
    if (!mobile.empty()) {
        mobileHintText.setText(PlayerMessage::text(u"text_mobile_verified"_s));
        mobileText.show();
        // Skips the two-digit country prefix and keeps ten digits: 910123456789 shows as
        // 0123456789.
        mobileText.setText(QString::fromStdString(mobile).mid(2, 10));
        mobileChangeBtn.show();
        mobileInput.hide();
        mobileOtpBtn.hide();
    } else {
        onMobileChange();
    }
    const std::string email = record ? record->email_addr : std::string();
    if (!email.empty()) {
        emailHintText.setText(PlayerMessage::text(u"text_email_verified"_s));
        emailText.show();
        emailText.setText(QString::fromStdString(email));
        emailChangeBtn.show();
        emailInput.hide();
        emailBindBtn.hide();
    } else {
        onEmailChange();
    }
}

// The check runs before the flow starts, so a text without ten digits in a row costs no request
// and stays in the field for correction.
void ProfileView::onMobileOtpBtnClick()
{
    const QString typed = mobileInput.text();
    if (!KycRules::hasMobileNumber(typed)) {
        mobileErrorText.setText(PlayerMessage::text(u"text_wrong_mobile_no"_s));
        return;
    }
    _flows.spawn(u"onMobileOtpBtnClick"_s, sendPin(typed));
}

engine::Task<> ProfileView::sendPin(QString typed)
{
    // Emptied at once because the same field takes the PIN next; the number lives on in the
    // coroutine's own copy.
    mobileInput.setText({});
    CommonResult<SendMobilePin> reply;
    {
        // The inner block ends the lock as soon as the reply is in, before the button is hidden
        // below.
        ButtonLock lock(mobileOtpBtn);
        reply = co_await WalletApi::sendMobilePin("91" + typed.toStdString());
    }
    if (!reply.succ || !reply.data) {
        mobileErrorText.setText(QString::fromStdString(reply.msg));
        co_return;
    }
    // Must be stored before the verify button appears, as verify reads it from here.
    pinId = reply.data->pinId;
    mobileHintText.hide();
    mobileVerifyText.show();
    // Shows the number the PIN went to, since the field no longer holds it.
    mobileVerifyText.setText(typed);
    setPlaceholder(mobileInput, u"text_pin_not_input"_s);
    mobileOtpBtn.hide();
    mobileVerifyBtn.show();
    mobileErrorText.setText({});
    PlayerMessage::toast(u"text_otp_sent"_s);
}

void ProfileView::onMobileVerifyBtnClick()
{
    const QString code = mobileInput.text();
    mobileInput.setText({});
    _flows.spawn(u"onMobileVerifyBtnClick"_s, verify(code));
}

engine::Task<> ProfileView::verify(QString code)
{
    // A failed attempt keeps pinId and the verify button, so another code can be entered for the
    // same PIN request.
    CommonResult<VerifyMobileNo> reply;
    {
        ButtonLock lock(mobileVerifyBtn);
        reply = co_await WalletApi::verifyMobileNo(pinId, code.toStdString());
    }
    if (!reply.succ || !reply.data) {
        mobileErrorText.setText(QString::fromStdString(reply.msg));
        co_return;
    }
    // Without a cached record there is nothing to write into, and an empty optional must not be
    // dereferenced.
    if (WalletApi::userKycdocCache)
        WalletApi::userKycdocCache->mobile_no = reply.data->mobileNo;
    bindViewData(WalletApi::userKycdocCache);
    // bindViewData does not touch the verify button, so it is hidden separately here and in
    // onCancel.
    mobileVerifyBtn.hide();
}

void ProfileView::onCancel()
{
    bindViewData(WalletApi::userKycdocCache);
    mobileOtpBtn.show();
    mobileVerifyBtn.hide();
}

// Serves both the change button and bindViewData when no number is known. It only changes the
// display: the cached number stays until a new one is verified.
void ProfileView::onMobileChange()
{
    mobileText.hide();
    mobileInput.show();
    setPlaceholder(mobileInput, u"text_enter_mobile"_s);
    mobileHintText.setText(PlayerMessage::text(u"text_mobile_not_verified"_s));
    mobileChangeBtn.hide();
    mobileOtpBtn.show();
}

void ProfileView::onEmailChange()
{
    emailHintText.setText(PlayerMessage::text(u"text_email_not_verified"_s));
    emailText.hide();
    emailChangeBtn.hide();
    emailInput.show();
    setPlaceholder(emailInput, u"text_enter_email"_s);
    emailBindBtn.show();
}

void ProfileView::onEmailBindBtnClick()
{
    const QString typed = emailInput.text();
    if (!KycRules::isEmailAddress(typed)) {
        emailErrorText.setText(PlayerMessage::text(u"text_wrong_email_addr"_s));
        return;
    }
    _flows.spawn(u"onEmailBindBtnClick"_s, bindEmail(typed));
}

engine::Task<> ProfileView::bindEmail(QString email)
{
    emailInput.setText({});
    CommonResult<nlohmann::json> reply;
    {
        ButtonLock lock(emailBindBtn);
        reply = co_await WalletApi::bindEmailAddress(email.toStdString());
    }
    if (!reply.succ) {
        emailErrorText.setText(QString::fromStdString(reply.msg));
        co_return;
    }
    // The reply's data is not read; the address that was sent is what goes into the cache.
    if (WalletApi::userKycdocCache)
        WalletApi::userKycdocCache->email_addr = email.toStdString();
    bindViewData(WalletApi::userKycdocCache);
    PlayerMessage::toast(u"text_Email_successfully"_s);
}
