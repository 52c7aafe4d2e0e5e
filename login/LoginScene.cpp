/*
 * Wires the sign-in scene: the constructor resolves the elements, start() opens the first page and
 * connects the buttons, and update() runs the PIN cool-down that the registration and reset pages
 * share. Keys are handed to the page stack.
 */
#include "login/LoginScene.h"

#include "core/Config.h"
#include "core/ResLoder.h"
#include "login/LoginPages.h"
#include "login/Page_Register.h"
#include "login/Page_Reset.h"
#include "registry/Constants.h"

using namespace Qt::StringLiterals;

namespace {

const QString panelRootPath = u"panelRoot"_s;
const QString serverPath = u"server"_s;
const QString versionPath = u"version"_s;
const QString languageButtonPath = u"Button_language"_s;
const QString messageUIPath = u"MessageUI"_s;

} // namespace

// Members are initialized in declaration order, so `panelRoot` is ready when LoginPages is built
// on it.
LoginScene::LoginScene(const engine::SceneContext& context)
    : SceneController(context)
    , panelRoot(root().child(panelRootPath))
    , _loginPage(std::make_unique<LoginPages>(panelRoot, flows))
    , _server(root().child(serverPath))
    , _version(root().child(versionPath))
    , _languageButton(root().child(languageButtonPath))
{
}

// Defined here, where LoginPages is a complete type: the header only declares it, and the
// unique_ptr needs the full type to delete it.
LoginScene::~LoginScene() = default;

QStringList LoginScene::elementPaths()
{
    QStringList paths { panelRootPath, serverPath, versionPath, languageButtonPath, messageUIPath };
    // The pages' paths start at the page root, these at the scene root: "block" becomes
    // "panelRoot/block".
    for (const QString& path : LoginPages::elementPaths())
        paths.append(panelRootPath + u'/' + path);
    return paths;
}

void LoginScene::start()
{
    Constants::currentType = 0;
    ResLoder::changeLand();
    _loginPage->openPage(u"loginPage"_s);
    _server.onClick([] { Constants::native().showConversations(); });
    _languageButton.onClick([this] { _loginPage->openPage(u"language"_s); });
    _version.setText(
        Constants::i18n().text(u"text_Version"_s) + QString::fromStdString(Config::appVersion));
}

void LoginScene::update(double dt)
{
    // Counted down here and not in a page, so it runs whichever page is open. The last step may
    // pass zero (0.01 - 0.016 = -0.006); the tests here and in OtpPage are `> 0`, so that counts
    // as run out.
    if (Config::otpTimer > 0)
        Config::otpTimer -= static_cast<float>(dt);
    // A page built later shows the cool-down from its first frame (OtpPage's constructor).
    if (Page_Register* join = _loginPage->builtRegister())
        join->refreshSendText();
    if (Page_Reset* reset = _loginPage->builtReset())
        reset->refreshSendText();
}

bool LoginScene::onKey(engine::Key key)
{
    return _loginPage->onKey(key);
}
