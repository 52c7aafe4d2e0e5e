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
    page_login = addPage(
        u"loginPage"_s, std::make_unique<Page_Login>(node.child(loginNode), *this, flows));
    page_register = addPage(u"loginRegister"_s,
        std::make_unique<Page_Register>(node.child(registerNode), *this, flows));
    page_reset = addPage(
        u"loginReset"_s, std::make_unique<Page_Reset>(node.child(resetNode), *this, flows));
    language = addPage(u"language"_s,
        std::make_unique<Language>(node.child(languageNode), Constants::i18n(), Constants::store(),
            [] { ResLoder::loadScene(u"login"_s, 0); }));
}

QStringList LoginPages::elementPaths()
{
    return QStringList { blockPath } + pathsUnder(loginNode, Page_Login::elementPaths())
        + pathsUnder(registerNode, Page_Register::elementPaths())
        + pathsUnder(resetNode, Page_Reset::elementPaths())
        + pathsUnder(languageNode, Language::elementPaths());
}
