#pragma once

#include "engine/Flows.h"
#include "ui/NormalPage.h"

#include <QStringList>
#include <optional>
#include <string>

class PageStack;

// What the registration and reset pages share: mobile number, one-time PIN and new password,
// the send button with its cool-down (Config::otpTimer, common to both pages) and the way back
// to the sign-in page. The derived page wires its confirm button.
class OtpPage : public NormalPage {
public:
    // Seconds between two PINs, counted down in frame time by the scene.
    static constexpr float kCoolDown = 30.0f;

    OtpPage(engine::Node node, PageStack& stack, engine::Flows& flows, const QString& confirmPath);

    // The elements the page uses, relative to its own element.
    static QStringList elementPaths(const QString& confirmPath);

    void openLoginPage();
    // The back key goes back to the sign-in page, as "Button_login" does.
    void onClosePageActive() override { openLoginPage(); }
    // Sends a PIN to the typed number unless the cool-down runs.
    void OnSendOtp();
    // The send button shows the cool-down's whole seconds (halves to even), else "Send OTP".
    void refreshSendText();

    PageStack& stack;
    engine::Node login_button;
    engine::Node phoneNumber;
    engine::Node passwordField;
    engine::Node otpInput;
    engine::Node sendOtp;
    engine::Node confirmButton;
    // Of the last PIN sent from this page; none until one is sent.
    std::optional<std::string> pinId;
    engine::Node sendOtpText;

protected:
    // A number that keeps the rule, a password and a PIN sent: without all three the confirm
    // button does nothing.
    bool canConfirm() const;
    std::string typedOtp() const;
    std::string typedPassword() const;

    engine::Flows& _flows;

private:
    engine::Task<> sendPin();
};
