/*
 * Registers four pages with the page stack, each with a name, its element, the paths it needs and
 * a factory that builds its controller. The same element names and path lists feed elementPaths(),
 * so what the scene requires and what the stack is given stay in step.
 */
#include "login/LoginPages.h"

#include "core/ResLoder.h"
#include "login/Page_Login.h"
#include "login/Page_Register.h"
#include "login/Page_Reset.h"
#include "registry/Constants.h"
#include "ui/Language.h"

using namespace Qt::StringLiterals;

namespace {

const QString blockPath = u"block"_s;
const QString loginNode = u"panle_login"_s;
const QString registerNode = u"panle_join"_s;
const QString resetNode = u"panle_reset"_s;
const QString languageNode = u"language"_s;

} // namespace

LoginPages::LoginPages(engine::Node root, engine::Flows& flows)
    : PageStack(std::move(root))
{
    // The pages show and hide the blocker as they open and close: without it they would throw
    // only then, so its absence fails here, with the rest of the scene's contract.
    node.child(blockPath);
    // The factories are kept and run later, when a page is first asked for. They hold `this` and a
    // reference to `flows`, so the Flows object must outlive the stack.
    addPageFromFile(
        u"loginPage"_s, loginNode, Page_Login::elementPaths(), [this, &flows](engine::Node page) {
            return std::make_unique<Page_Login>(page, *this, flows);
        });
    addPageFromFile(u"loginRegister"_s, registerNode, Page_Register::elementPaths(),
        [this, &flows](
            engine::Node page) { return std::make_unique<Page_Register>(page, *this, flows); });
    addPageFromFile(
        u"loginReset"_s, resetNode, Page_Reset::elementPaths(), [this, &flows](engine::Node page) {
            return std::make_unique<Page_Reset>(page, *this, flows);
        });
    // This page needs neither the stack nor the flows; the callback it receives loads the "login"
    // scene again.
    addPageFromFile(u"language"_s, languageNode, Language::elementPaths(), [](engine::Node page) {
        return std::make_unique<Language>(page, Constants::i18n(), Constants::store(),
            [] { ResLoder::loadScene(u"login"_s, 0); });
    });
}

Page_Register* LoginPages::builtRegister() const
{
    // The cast is unchecked: it holds because the factory registered under "loginRegister" makes a
    // Page_Register, so name, factory and cast must change together. A null stays null.
    return static_cast<Page_Register*>(builtPage(u"loginRegister"_s));
}

Page_Reset* LoginPages::builtReset() const
{
    // The same pairing, here between "loginReset" and Page_Reset.
    return static_cast<Page_Reset*>(builtPage(u"loginReset"_s));
}

QStringList LoginPages::elementPaths()
{
    // A page lists its elements relative to itself, this list is relative to the page root; hence
    // the page's element name in front.
    return QStringList { blockPath } + pathsUnder(loginNode, Page_Login::elementPaths())
        + pathsUnder(registerNode, Page_Register::elementPaths())
        + pathsUnder(resetNode, Page_Reset::elementPaths())
        + pathsUnder(languageNode, Language::elementPaths());
}
