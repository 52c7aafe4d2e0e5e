/*
 * Checks the sign-in page from the player's side: what it shows at the start, what a successful,
 * refused or failed request leaves behind, and which input is turned down before or by the server.
 * The tests type into the scene, tap a button and wait for a message or a change of scene, then
 * compare the token, the analytics events and the button states. Two parameterized suites repeat
 * this for mobile numbers and for regions, on the registration page too. Settings in Config are
 * changed after the fixture's set-up, which would otherwise overwrite them.
 */
#include "core/Config.h"
#include "engine/Log.h"
#include "engine/store/KeyValueStore.h"
#include "engine/testing/Testing.h"
#include "login/LoginScene.h"
#include "login/MobileRule.h"
#include "registry/Constants.h"
#include "registry/PlayerMessage.h"
#include "tests/login/LoginFixture.h"

using namespace Qt::StringLiterals;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

const QString phone = u"panelRoot/panle_login/Input_phoneNumber"_s;
const QString password = u"panelRoot/panle_login/Input_password"_s;
const QString loginButton = u"panelRoot/panle_login/login_Button"_s;

class SignInTest : public LoginFixture { };

// The two absence checks must come before buildAllPages(), which creates those very pages.
TEST_F(SignInTest, EveryDeclaredElementIsInTheScene)
{
    // Nothing is built for the pages before they are asked for; then each one has its elements.
    EXPECT_FALSE(engine->sceneRoot().find(u"panelRoot/panle_join"_s));
    EXPECT_FALSE(engine->sceneRoot().find(u"panelRoot/language"_s));
    buildAllPages();
    for (const QString& path : LoginScene::elementPaths())
        EXPECT_TRUE(engine->sceneRoot().find(path)) << path.toStdString();
}

TEST_F(SignInTest, StartsOnTheSignInPageWithVersionAndSupport)
{
    EXPECT_TRUE(node(u"panelRoot/panle_login"_s).isVisible());
    // The other pages have to be built before they can be looked up; building them must not show
    // them.
    buildAllPages();
    for (const auto* other : { "panle_join", "panle_reset", "language" })
        EXPECT_FALSE(node(u"panelRoot/"_s + QLatin1String(other)).isVisible()) << other;
    EXPECT_EQ(node(u"version"_s).text(), text(u"text_Version"_s) + u"11"_s);
    EXPECT_EQ(Constants::currentType, 0);

    // The support button hands over to the host app, so the log line is the trace the test can
    // look for.
    click(u"server"_s);
    EXPECT_TRUE(engine::Log::instance().contains(u"host: support chat requested"_s));
}

TEST_F(SignInTest, SignInStoresTheTokenReportsAndOpensTheLobby)
{
    addPlayer("919812345678", "secret1");
    type(phone, u"9812345678"_s);
    type(password, u"secret1"_s);
    click(loginButton);
    EXPECT_FALSE(node(loginButton).isInteractable()); // while the request runs

    ASSERT_TRUE(waitFor([this] { return sceneName() == u"hall"_s; }))
        << messages().join(u'|').toStdString();
    // The token is held in three places that must agree: what Constants returns, the Config field
    // and the key-value store.
    const std::string token = Constants::getAccessToken();
    EXPECT_THAT(token, ::testing::Not(IsEmpty()));
    EXPECT_EQ(Config::accessToken, token);
    EXPECT_EQ(Constants::store().get(u"access_token"_s).toStdString(), token);
    // The same flag is true after a registration, so it tells the two ways into the lobby apart.
    EXPECT_FALSE(Config::register_);
    EXPECT_THAT(analytics(),
        ElementsAre(AnalyticsEvent { u"facebook"_s, u"login_success"_s, {} },
            AnalyticsEvent { u"google"_s, u"login"_s, u"{ type = modify }"_s },
            AnalyticsEvent { u"facebook"_s, u"login"_s, {} }));
}

TEST_F(SignInTest, OnTheDesktopEnterSubmitsAndEscapeGoesBack)
{
    // Escape on the registration page goes back to the sign-in page, as the phone's back key.
    click(u"panelRoot/panle_login/Button_join"_s);
    // An assertion that stops the test, since Escape would prove nothing if the page had not
    // opened.
    ASSERT_TRUE(node(u"panelRoot/panle_join"_s).isVisible());
    engine::testing::pressKey(Qt::Key_Escape);
    settle();
    EXPECT_FALSE(node(u"panelRoot/panle_join"_s).isVisible());
    EXPECT_TRUE(node(u"panelRoot/panle_login"_s).isVisible());
    engine::testing::pressKey(Qt::Key_Escape);
    EXPECT_TRUE(node(u"panelRoot/panle_login"_s).isVisible()) << "where the scene starts";

    // Enter in the password field presses the sign-in button; then Enter closes the refusal.
    addPlayer("919812345678", "secret1");
    type(phone, u"9812345678"_s);
    type(password, u"wrong-one"_s);
    // Key presses go to the focused item, so the password field needs the focus for Enter to
    // submit the form.
    node(password).item()->forceActiveFocus();
    engine::testing::pressKey(Qt::Key_Return);
    // The message is only waited for here, not taken with nextMessage(), because the next Enter
    // has to find it still open.
    ASSERT_TRUE(waitFor([this] { return !messages().isEmpty(); }));
    EXPECT_EQ(messages().value(0), u"Wrong mobile number or password"_s);
    engine::testing::pressKey(Qt::Key_Return);
    settle();
    EXPECT_TRUE(messages().isEmpty());
    EXPECT_EQ(sceneName(), u"login"_s);
}

TEST_F(SignInTest, RefusedSignInShowsTheServersMessageAndStays)
{
    // The player exists, so it is the password alone that causes the refusal.
    addPlayer("919812345678", "secret1");
    type(phone, u"9812345678"_s);
    type(password, u"wrong-one"_s);
    click(loginButton);

    EXPECT_EQ(nextMessage(), u"Wrong mobile number or password"_s);
    EXPECT_EQ(sceneName(), u"login"_s);
    EXPECT_TRUE(node(loginButton).isInteractable());
    // A refused sign-in must leave no token and report no event.
    EXPECT_THAT(Constants::getAccessToken(), IsEmpty());
    EXPECT_THAT(analytics(), IsEmpty());
}

TEST_F(SignInTest, EmptyPasswordIsAskedFor)
{
    type(phone, u"9812345678"_s);
    click(loginButton);
    EXPECT_EQ(nextMessage(), text(u"text_password_not_input"_s));
}

// The list must hold exactly one entry; settling first gives a second box the time to appear.
TEST_F(SignInTest, AMessageShowsInOneBox)
{
    type(phone, u"9812345678"_s);
    click(loginButton);
    ASSERT_TRUE(waitFor([this] { return !messages().isEmpty(); }));
    settle();
    EXPECT_THAT(messages(), ElementsAre(text(u"text_password_not_input"_s)));
}

TEST_F(SignInTest, ButtonsComeBackWhenTheRequestFails)
{
    // Changed once the scene is already loaded, so the address has to be read when the request is
    // sent.
    Config::baseUrl = "http://127.0.0.1:1/api"; // nothing listens there
    type(phone, u"9812345678"_s);
    type(password, u"secret1"_s);
    click(loginButton);
    EXPECT_FALSE(node(loginButton).isInteractable());
    EXPECT_TRUE(waitFor([this] { return node(loginButton).isInteractable(); }));

    click(u"panelRoot/panle_login/Button_join"_s);
    const QString send = u"panelRoot/panle_join/Button_send"_s;
    type(u"panelRoot/panle_join/Input_phoneNumber"_s, u"9812345678"_s);
    click(send);
    EXPECT_FALSE(node(send).isInteractable());
    EXPECT_TRUE(waitFor([this, send] { return node(send).isInteractable(); }));

    settle();
    EXPECT_THAT(messages(), IsEmpty()); // a failed request ends quietly
    // A failed send must not start the cool-down, or the player would have to wait before trying
    // again.
    EXPECT_EQ(Config::otpTimer, 0.0f);
    EXPECT_EQ(sceneName(), u"login"_s);
}

// The mobile number rule, on the sign-in page and on the registration page's send button.
struct MobileCase {
    const char* name;
    QString typed;
    // Whether the app's own rule lets the number through; the server may still refuse it.
    bool accepted;
};

class MobileRuleTest : public LoginFixture, public ::testing::WithParamInterface<MobileCase> { };

TEST_P(MobileRuleTest, OnlyNumbersWithANonZeroDigitAreSent)
{
    const MobileCase& c = GetParam();
    // Set as pasted text would be: the field's own digit filter is checked separately.
    node(phone).setText(c.typed);
    type(password, u"secret1"_s);
    click(loginButton);
    // An accepted number reaches the server, which refuses these short ones with its message.
    const QString refused = text(u"text_wrong_mobile_no"_s);
    // The wording tells who refused: "0123" contains a non-zero digit, passes the rule and gets
    // the server's text, while "0000" is stopped in the app with its own text.
    if (c.accepted)
        EXPECT_EQ(nextMessage(), u"Please enter a valid 10-digit mobile number"_s);
    else
        EXPECT_EQ(nextMessage(), refused);

    click(u"panelRoot/panle_login/Button_join"_s);
    // The registration page has a field of its own, so the number is entered again.
    node(u"panelRoot/panle_join/Input_phoneNumber"_s).setText(c.typed);
    click(u"panelRoot/panle_join/Button_send"_s);
    if (c.accepted)
        EXPECT_EQ(nextMessage(), u"Please enter a valid 10-digit mobile number"_s);
    else
        EXPECT_EQ(nextMessage(), refused);
    // The rule called directly must agree with what both pages did.
    EXPECT_EQ(MobileRule::isValid(c.typed), c.accepted);
}

// "Letters" contains non-zero digits too, so it shows that one such digit is not enough when other
// characters are present.
INSTANTIATE_TEST_SUITE_P(Numbers, MobileRuleTest,
    ::testing::Values(MobileCase { "AllZeros", u"0000"_s, false },
        MobileCase { "LeadingZero", u"0123"_s, true },
        MobileCase { "Letters", u"98765abcde"_s, false }, MobileCase { "Empty", QString(), false }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SignInTest, NumbersAreSentWithTheCountryCodeAndTheFieldTakesDigitsOnly)
{
    // The code 91 is put in front and the leading zero is kept.
    EXPECT_EQ(MobileRule::account(u"0123"_s), "910123");
    // A trailing line break is worth its own check: in many regular expression dialects "$" also
    // matches just before one.
    EXPECT_FALSE(MobileRule::isValid(u"9812345678\n"_s));
    // The letters, the dash and the space are dropped and 9, 8, 7, 6, 5, 4 remain.
    type(phone, u"98a7b6-5 4"_s);
    EXPECT_EQ(node(phone).text(), u"987654"_s);
    // Eleven digits are typed and the last 9 is cut off; the earlier text is replaced, not
    // extended.
    type(phone, u"98123456789"_s);
    EXPECT_EQ(node(phone).text(), u"9812345678"_s); // ten digits at most
}

// Sign-in and registration refuse players outside the allowed regions, before anything else.
struct RegionCase {
    const char* name;
    std::string country;
    std::string region;
};

class RestrictedRegionTest : public LoginFixture,
                             public ::testing::WithParamInterface<RegionCase> { };

TEST_P(RestrictedRegionTest, SignInAndRegistrationAreRefused)
{
    // Replaces the allowed location after the scene has loaded, so the check must read it at the
    // tap.
    Config::country = GetParam().country;
    Config::region = GetParam().region;
    const QString notice = QString::fromLatin1(PlayerMessage::restrictedRegionMessage);
    // With a valid player and the right password, only the region can stop the sign-in.
    addPlayer("919812345678", "secret1");

    type(phone, u"9812345678"_s);
    type(password, u"secret1"_s);
    click(loginButton);
    EXPECT_EQ(nextMessage(), notice);

    click(u"panelRoot/panle_login/Button_join"_s);
    // The form is still empty and no PIN was sent, yet the notice appears: the region is checked
    // before the input.
    click(u"panelRoot/panle_join/Button_register"_s);
    EXPECT_EQ(nextMessage(), notice);
    settle();
    EXPECT_EQ(sceneName(), u"login"_s);
    EXPECT_THAT(Constants::getAccessToken(), IsEmpty());
}

// An unknown location counts as refused, and being in India is not sufficient when the state is a
// listed one.
INSTANTIATE_TEST_SUITE_P(Regions, RestrictedRegionTest,
    ::testing::Values(RegionCase { "NoGeolocation", "", "" },
        RegionCase { "ListedState", "india", "Andhra  pradesh" },
        RegionCase { "OtherCountry", "nepal", "Bagmati" }),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
