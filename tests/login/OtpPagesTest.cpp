/*
 * Plays a user on the registration and password reset pages, with typed text and clicks against
 * the local backend. A page is opened from the sign-in page, a PIN is sent, the form is filled in
 * and confirmed, and the test then looks at the messages, the current scene and the backend's
 * players. Both pages depend on the cool-down in Config::otpTimer, and a confirm has an effect
 * only once its page has sent a PIN.
 */
#include "core/Config.h"
#include "engine/testing/Testing.h"
#include "login/LoginPages.h"
#include "login/LoginScene.h"
#include "login/Page_Register.h"
#include "registry/Constants.h"
#include "tests/login/LoginFixture.h"

using namespace Qt::StringLiterals;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
namespace et = engine::testing;

namespace {

const QString join = u"panelRoot/panle_join/"_s;
const QString reset = u"panelRoot/panle_reset/"_s;

class OtpPagesTest : public LoginFixture {
protected:
    void openRegistration() { click(u"panelRoot/panle_login/Button_join"_s); }
    void openReset() { click(u"panelRoot/panle_login/Button_forget"_s); }

    // Sends a PIN from the open page (`page` is its path with a final "/").
    void sendPin(const QString& page, const QString& number)
    {
        type(page + u"Input_phoneNumber"_s, number);
        click(page + u"Button_send"_s);
        // Checked before nextMessage() waits for the reply, as the button is disabled only while
        // the request runs.
        EXPECT_FALSE(node(page + u"Button_send"_s).isInteractable());
        EXPECT_EQ(nextMessage(), text(u"text_otp_sent"_s));
        // The button is usable again although the cool-down has just begun: the cool-down ignores
        // taps, it does not disable the button.
        EXPECT_TRUE(node(page + u"Button_send"_s).isInteractable());
    }

    QString sendText(const QString& page) const
    {
        return node(page + u"Button_send/Text"_s).text();
    }

    // Valid only while "login" is the loaded scene, because of the unchecked cast, and once
    // openRegistration() has had the page built.
    Page_Register& registerPage() const
    {
        return *static_cast<LoginScene*>(engine->controller())->_loginPage->builtRegister();
    }
};

TEST_F(OtpPagesTest, RegistrationWithTheSentPinSignsInAndOpensTheLobby)
{
    openRegistration();
    EXPECT_FALSE(node(u"panelRoot/panle_login"_s).isVisible());
    EXPECT_EQ(sendText(join), text(u"text_Send_OTP"_s));
    // Ten digits are typed, but the backend keeps the player with the country code in front, hence
    // 919812345678 further down.
    sendPin(join, u"9812345678"_s);
    type(join + u"Input_otp"_s, QString::fromLatin1(pin));
    type(join + u"Input_password"_s, u"secret1"_s);
    click(join + u"Button_register"_s);
    EXPECT_FALSE(node(join + u"Button_register"_s).isInteractable());

    ASSERT_TRUE(waitFor([this] { return sceneName() == u"hall"_s; }))
        << messages().join(u'|').toStdString();
    EXPECT_TRUE(hasPlayer("919812345678"));
    EXPECT_THAT(Constants::getAccessToken(), ::testing::Not(IsEmpty()));
    EXPECT_TRUE(Config::register_);
    // The whole list is compared, so a missing, extra or reordered event fails as well.
    EXPECT_THAT(analytics(),
        ElementsAre(AnalyticsEvent { u"facebook"_s, u"registration_success"_s, {} },
            AnalyticsEvent { u"google"_s, u"registeration_success"_s, u"{ type = modify }"_s }));
}

TEST_F(OtpPagesTest, RefusedRegistrationShowsTheServersMessage)
{
    openRegistration();
    sendPin(join, u"9812345678"_s);
    // Differs from the backend's fixed PIN, so the refusal comes from the server and not from a
    // check on the page.
    type(join + u"Input_otp"_s, u"999999"_s);
    type(join + u"Input_password"_s, u"secret1"_s);
    click(join + u"Button_register"_s);
    const QString shown = nextMessage();
    EXPECT_FALSE(shown.isEmpty());
    EXPECT_NE(shown, u"(no message)"_s);
    EXPECT_TRUE(node(join + u"Button_register"_s).isInteractable());
    EXPECT_EQ(sceneName(), u"login"_s);
    EXPECT_FALSE(hasPlayer("919812345678"));
}

TEST_F(OtpPagesTest, ResetChangesThePasswordAndReturnsToSignIn)
{
    // The player must exist first: the server refuses a reset for an unknown number.
    addPlayer("919812345678", "secret1");
    openReset();
    sendPin(reset, u"9812345678"_s);
    type(reset + u"Input_otp"_s, QString::fromLatin1(pin));
    type(reset + u"Input_password"_s, u"secret2"_s);
    click(reset + u"Button_confirm"_s);
    EXPECT_EQ(nextMessage(), text(u"text_password_change"_s));
    EXPECT_FALSE(node(u"panelRoot/panle_reset"_s).isVisible());
    EXPECT_TRUE(node(u"panelRoot/panle_login"_s).isVisible());

    // Signing in with the new password proves that the backend stored it, which the page's message
    // alone would not.
    type(u"panelRoot/panle_login/Input_phoneNumber"_s, u"9812345678"_s);
    type(u"panelRoot/panle_login/Input_password"_s, u"secret2"_s);
    click(u"panelRoot/panle_login/login_Button"_s);
    EXPECT_TRUE(waitFor([this] { return sceneName() == u"hall"_s; }));
}

TEST_F(OtpPagesTest, RefusedResetShowsItsOwnTextWhateverTheServerSaid)
{
    openReset();
    sendPin(reset, u"9812345678"_s); // not registered: the server refuses the reset
    type(reset + u"Input_otp"_s, QString::fromLatin1(pin));
    type(reset + u"Input_password"_s, u"secret2"_s);
    click(reset + u"Button_confirm"_s);
    EXPECT_EQ(nextMessage(), text(u"text_reset_password_failed"_s));
    EXPECT_TRUE(node(u"panelRoot/panle_reset"_s).isVisible());
    EXPECT_TRUE(node(reset + u"Button_confirm"_s).isInteractable());
}

TEST_F(OtpPagesTest, ConfirmWithoutASentPinDoesNothing)
{
    // Even the right PIN is not enough when the page has sent no request for one.
    for (const QString& page : { join, reset }) {
        (page == join ? openRegistration() : openReset());
        type(page + u"Input_phoneNumber"_s, u"9812345678"_s);
        type(page + u"Input_otp"_s, QString::fromLatin1(pin));
        type(page + u"Input_password"_s, u"secret1"_s);
        click(page + (page == join ? u"Button_register"_s : u"Button_confirm"_s));
        settle();
        EXPECT_THAT(messages(), IsEmpty()) << page.toStdString();
        EXPECT_EQ(sceneName(), u"login"_s);
        // Back to the sign-in page, where the next round finds the button that opens the reset
        // page.
        click(page + u"Button_login"_s);
    }
    EXPECT_FALSE(hasPlayer("919812345678"));
}

// One cool-down for both pages, counted in frame time: 0.5 s frames keep the float exact.
TEST_F(OtpPagesTest, CoolDownIsSharedAndShowsRoundedSeconds)
{
    frameDt = 0.5;
    openRegistration();
    sendPin(join, u"9812345678"_s);
    const std::string firstPin = registerPage().pinId.value_or("");
    // The cool-down starts at 30 s; the frames spent waiting for the reply have already used a
    // little of it.
    EXPECT_GT(Config::otpTimer, 29.0f);

    stepUntil(20.0f); // ten seconds after the send
    EXPECT_EQ(sendText(join), u"20"_s);
    click(join + u"Button_send"_s); // does nothing while the cool-down runs
    settle();
    EXPECT_THAT(messages(), IsEmpty());
    // An unchanged id, with no message shown, tells that the second tap got no new PIN.
    EXPECT_EQ(registerPage().pinId.value_or(""), firstPin);

    click(join + u"Button_login"_s);
    openReset();
    // Another number, so the wait is shown to be neither per page nor per number.
    type(reset + u"Input_phoneNumber"_s, u"9812345679"_s);
    click(reset + u"Button_send"_s);
    settle();
    EXPECT_THAT(messages(), IsEmpty()); // the reset page waits for the same cool-down

    stepUntil(3.5f);
    EXPECT_EQ(sendText(reset), u"4"_s); // a half goes to the even neighbour
    EXPECT_EQ(sendText(join), u"4"_s);
    // This value settles the rounding rule: rounding halves up would also give 4 for 3.5, but 3
    // here instead of 2.
    stepUntil(2.5f);
    EXPECT_EQ(sendText(reset), u"2"_s);

    stepUntil(0.0f);
    EXPECT_EQ(sendText(reset), text(u"text_Send_OTP"_s));
    sendPin(reset, u"9812345679"_s);
}

} // namespace
