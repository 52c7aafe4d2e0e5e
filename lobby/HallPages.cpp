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
    more = addPage(u"more"_s, std::make_unique<MorePage>(node.child(u"more"_s), *this));
    setting
        = addPage(u"setting_page"_s, std::make_unique<SettingPage>(node.child(u"page_setting"_s)));
    profile = addPage(
        u"profile"_s, std::make_unique<ProfilePage>(node.child(u"page_profile"_s), *this));
    practice = addPage(u"practice"_s, std::make_unique<PracticePage>(node.child(u"practice"_s)));
    daily = addPage(u"daily"_s, std::make_unique<Daily>(node.child(u"daily"_s), *this));
    firstCharge
        = addPage(u"firstCharge"_s, std::make_unique<FirstRecharge>(node.child(u"activity"_s)));
    message = addPage(u"message"_s, std::make_unique<Message>(node.child(u"message"_s)));
    select = addPage(u"select"_s, std::make_unique<PhotoSelect>(node.child(u"pageselect"_s)));
    how = addPage(u"how"_s, std::make_unique<HowToPlay>(node.child(u"howToPlay"_s)));
    language = addPage(u"language"_s,
        std::make_unique<LanguageHall>(
            node.child(u"language"_s), Constants::i18n(), Constants::store()));
    invoice = addPage(u"invoice"_s, std::make_unique<Invoice>(node.child(u"invoice"_s)));
    review = addPage(u"review"_s,
        std::make_unique<ReviewPage>(node.child(u"page_review"_s), Constants::dataDir()));
}

HallPages::~HallPages() = default;

QStringList HallPages::elementPaths()
{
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
