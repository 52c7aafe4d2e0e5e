/*
 * Registers the lobby's pages under their names and hands out typed access to the few that the
 * lobby talks to. The constructor gives PageStack a name, an element, the element's paths and a
 * factory for each page, and the factory runs when the page is first asked for. Pages that need
 * the stack get a reference to it, so they must not outlive it. The inbox may be built before or
 * after its messages arrive, and a flag shared by its factory and bindMessages covers both orders.
 */
#include "lobby/HallPages.h"

#include "lobby/Daily.h"
#include "lobby/FirstRecharge.h"
#include "lobby/HowToPlay.h"
#include "lobby/Invoice.h"
#include "lobby/Message.h"
#include "lobby/MorePage.h"
#include "lobby/PhotoSelect.h"
#include "lobby/PracticePage.h"
#include "lobby/ProfilePage.h"
#include "registry/Constants.h"
#include "ui/LanguageHall.h"
#include "ui/ReviewPage.h"
#include "ui/SettingPage.h"

using namespace Qt::StringLiterals;

namespace {

const QString blockPath = u"block"_s;

} // namespace

HallPages::HallPages(engine::Node root)
    : PageStack(std::move(root))
{
    // The pages show and hide the blocker: its absence fails here with the rest of the scene.
    node.child(blockPath);
    // The first argument is the name used to open a page, the second the element under the page
    // root, and they can differ: "firstCharge" lives in "activity" and "select" in "pageselect".
    // The second must match the prefix that elementPaths gives the same page.
    addPageFromFile(u"more"_s, u"more"_s, MorePage::elementPaths(),
        [this](engine::Node page) { return std::make_unique<MorePage>(page, *this); });
    addPageFromFile(u"setting_page"_s, u"page_setting"_s, SettingPage::elementPaths(),
        [](engine::Node page) { return std::make_unique<SettingPage>(page); });
    addPageFromFile(u"profile"_s, u"page_profile"_s, ProfilePage::elementPaths(),
        [this](engine::Node page) { return std::make_unique<ProfilePage>(page, *this); });
    addPageFromFile(u"practice"_s, u"practice"_s, PracticePage::elementPaths(),
        [](engine::Node page) { return std::make_unique<PracticePage>(page); });
    addPageFromFile(u"daily"_s, u"daily"_s, Daily::elementPaths(),
        [this](engine::Node page) { return std::make_unique<Daily>(page, *this); });
    addPageFromFile(u"firstCharge"_s, u"activity"_s, FirstRecharge::elementPaths(),
        [](engine::Node page) { return std::make_unique<FirstRecharge>(page); });
    // The flag is read when the page is built, not when it is registered. An inbox first opened
    // after the fetch fills itself here, while one opened earlier starts without rows and waits
    // for bindMessages.
    addPageFromFile(u"message"_s, u"message"_s, Message::elementPaths(), [this](engine::Node page) {
        auto inbox = std::make_unique<Message>(page);
        if (_messagesFetched)
            inbox->bindViewData();
        return inbox;
    });
    addPageFromFile(u"select"_s, u"pageselect"_s, PhotoSelect::elementPaths(),
        [](engine::Node page) { return std::make_unique<PhotoSelect>(page); });
    addPageFromFile(u"how"_s, u"howToPlay"_s, HowToPlay::elementPaths(),
        [](engine::Node page) { return std::make_unique<HowToPlay>(page); });
    addPageFromFile(u"language"_s, u"language"_s, Language::elementPaths(), [](engine::Node page) {
        return std::make_unique<LanguageHall>(page, Constants::i18n(), Constants::store());
    });
    addPageFromFile(u"invoice"_s, u"invoice"_s, Invoice::elementPaths(),
        [](engine::Node page) { return std::make_unique<Invoice>(page); });
    addPageFromFile(u"review"_s, u"page_review"_s, ReviewPage::elementPaths(),
        [](engine::Node page) { return std::make_unique<ReviewPage>(page, Constants::dataDir()); });
}

HallPages::~HallPages() = default;

// The cast behind these accessors is not checked at run time, so the name and the type here must
// agree with the factory registered in the constructor.
Daily& HallPages::daily()
{
    return page<Daily>(u"daily"_s);
}

Message& HallPages::message()
{
    return page<Message>(u"message"_s);
}

PhotoSelect& HallPages::select()
{
    return page<PhotoSelect>(u"select"_s);
}

ProfilePage& HallPages::profile()
{
    return page<ProfilePage>(u"profile"_s);
}

void HallPages::bindMessages()
{
    // Set before looking for the page: if the inbox is not built yet, builtPage yields null and
    // the flag is what makes the factory bind it later.
    _messagesFetched = true;
    if (auto* inbox = static_cast<Message*>(builtPage(u"message"_s)))
        inbox->bindViewData();
}

QStringList HallPages::elementPaths()
{
    // A page added to the constructor needs its line here too, with the element name as prefix: a
    // path "bg/close" of HowToPlay is listed under "howToPlay", not under "how".
    return QStringList { blockPath } + pathsUnder(u"more"_s, MorePage::elementPaths())
        + pathsUnder(u"page_setting"_s, SettingPage::elementPaths())
        + pathsUnder(u"page_profile"_s, ProfilePage::elementPaths())
        + pathsUnder(u"practice"_s, PracticePage::elementPaths())
        + pathsUnder(u"daily"_s, Daily::elementPaths())
        + pathsUnder(u"activity"_s, FirstRecharge::elementPaths())
        + pathsUnder(u"message"_s, Message::elementPaths())
        + pathsUnder(u"pageselect"_s, PhotoSelect::elementPaths())
        + pathsUnder(u"howToPlay"_s, HowToPlay::elementPaths())
        + pathsUnder(u"language"_s, Language::elementPaths())
        + pathsUnder(u"invoice"_s, Invoice::elementPaths())
        + pathsUnder(u"page_review"_s, ReviewPage::elementPaths());
}
