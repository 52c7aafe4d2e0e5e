/*
 * Ties the buttons of the side menu to their actions. A click runs the member function at the same
 * position in the action table; it closes the menu, then opens a page from the stack, a configured
 * web address or the logout question. Logout runs as a coroutine in _flows after the player
 * confirms, and ends by loading the login scene.
 */
#include "lobby/MorePage.h"

#include "core/Config.h"
#include "core/ResLoder.h"
#include "engine/OpenUrl.h"
#include "registry/Constants.h"
#include "registry/PlayerMessage.h"
#include "ui/PageStack.h"
#include "world/RumWorld.h"

using namespace Qt::StringLiterals;

namespace {

const QString menuPath = u"menu"_s;
// The order must match the actions array in the constructor, since the two are paired by index.
const QStringList buttonNames { u"setting"_s, u"policy"_s, u"terms"_s, u"refund"_s, u"contact"_s,
    u"about"_s, u"out"_s, u"howPlay"_s, u"language"_s, u"gstRelated"_s, u"review"_s };

} // namespace

MorePage::MorePage(engine::Node node, PageStack& pages)
    : SlidePage(std::move(node))
    , pages(pages)
{
    const engine::Node menu = this->node.child(menuPath);
    const std::array<void (MorePage::*)(), 11> actions { &MorePage::onGameSettingsBtnClick,
        &MorePage::onProvicyBtnClick, &MorePage::onTermsBtnClick, &MorePage::onRefundBtnClick,
        &MorePage::onContactBtnClick, &MorePage::onAboutBtnClick, &MorePage::onLogoutBtnClick,
        &MorePage::onHowBtnClick, &MorePage::onLanguageClick, &MorePage::onInvoiceBtnClick,
        &MorePage::onReviewBtnClick };
    // Both lists hold 11 entries; a missing name would be read out of range, and a missing action
    // would be a null member pointer.
    for (std::size_t i = 0; i < actions.size(); ++i)
        menu.child(buttonNames[qsizetype(i)]).onClick([this, action = actions[i]] {
            (this->*action)();
        });
}

QStringList MorePage::elementPaths()
{
    QStringList paths;
    // Gives full paths from the page node, such as "menu/setting".
    for (const QString& name : buttonNames)
        paths.append(menuPath + u'/' + name);
    return paths;
}

void MorePage::closeAndOpen(const QString& page)
{
    close();
    pages.openPage(page);
}

void MorePage::closeAndBrowse(const std::string& url)
{
    close();
    engine::openUrl(QUrl(QString::fromStdString(url)));
}

void MorePage::onGameSettingsBtnClick()
{
    closeAndOpen(u"setting_page"_s);
}

void MorePage::onProvicyBtnClick()
{
    closeAndBrowse(Config::privacyUrl);
}

void MorePage::onTermsBtnClick()
{
    closeAndBrowse(Config::termsUrl);
}

void MorePage::onRefundBtnClick()
{
    closeAndBrowse(Config::refundUrl);
}

void MorePage::onContactBtnClick()
{
    closeAndBrowse(Config::contactUrl);
}

void MorePage::onAboutBtnClick()
{
    closeAndBrowse(Config::aboutUrl);
}

void MorePage::onHowBtnClick()
{
    closeAndOpen(u"how"_s);
}

void MorePage::onLanguageClick()
{
    closeAndOpen(u"language"_s);
}

void MorePage::onInvoiceBtnClick()
{
    closeAndOpen(u"invoice"_s);
}

void MorePage::onReviewBtnClick()
{
    closeAndOpen(u"review"_s);
}

void MorePage::onLogoutBtnClick()
{
    close();
    // Nothing is signed out yet; the coroutine starts from the callback of the question.
    PlayerMessage::ask(Constants::i18n().text(u"text_logout_confirm"_s),
        [this] { _flows.spawn(u"logout"_s, logout()); });
}

engine::Task<> MorePage::logout()
{
    // The token and the stored user go before the wait, and the login scene loads only after the
    // world's logout has finished.
    Constants::updateAccessToken({});
    Constants::native().resetUserInfo();
    co_await Constants::world().logout();
    SceneData data;
    data.page = "login";
    ResLoder::loadScene(u"login"_s, 0, data);
}
