/*
 * Fills and opens the first-deposit offer and decides whether it may appear unasked. isAutoShow()
 * and bindView() both work from the cached profile and getFirstChargeDays(). open() stores today's
 * date, which isAutoShow() compares later to keep the offer to one automatic showing a day.
 */
#include "lobby/FirstRecharge.h"

#include "api/UserApi.h"
#include "core/Config.h"
#include "core/ResLoder.h"
#include "engine/store/KeyValueStore.h"
#include "lobby/ShortDate.h"
#include "registry/Constants.h"
#include "registry/MoneyText.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

const QString discountPath = u"bili"_s;
const QString remainingPath = u"Text22"_s;
const QString buttonPath = u"Button"_s;
const QString shownKey = u"dayFirstChargeShowDate"_s;

} // namespace

FirstRecharge::FirstRecharge(engine::Node node)
    : NormalPage(std::move(node))
    , discountText(this->node.child(discountPath))
    , remainingDayText(this->node.child(remainingPath))
    , button(this->node.child(buttonPath))
{
    button.onClick([this] { walletClick(); });
}

QStringList FirstRecharge::elementPaths()
{
    return { discountPath, remainingPath, buttonPath };
}

bool FirstRecharge::isAutoShow()
{
    const auto& profile = UserApi::userProfileCache;
    // Without a cached profile the registration time counts as 0 and the deposit check below does
    // not apply.
    const int createdAt = profile ? profile->created_at : 0;
    if (Constants::timeUtils().getFirstChargeDays(createdAt) <= 0)
        return false;
    if (profile && profile->total_deposit > 0)
        return false;
    const QString shown = Constants::store().get(shownKey);
    return shown.isEmpty() || shown != todayShortDate();
}

void FirstRecharge::open()
{
    // The texts are filled before the page opens, so it does not appear with old values.
    bindView();
    NormalPage::open();
    // Once a day is enough: the daily page and the lobby would otherwise show it at every visit.
    Constants::store().set(shownKey, todayShortDate());
}

void FirstRecharge::bindView()
{
    const auto& profile = UserApi::userProfileCache;
    const int days = Constants::timeUtils().getFirstChargeDays(profile ? profile->created_at : 0);
    // Rounding at 10000 and then dividing by 100 keeps two decimals of a percent: a rate of
    // 0.33333 gives 3333, then 33.33.
    discountText.setText(
        MoneyText::shortest(std::round(Config::gameConfig.first_deposit_rate * 10000) / 100)
        + u'%');
    remainingDayText.setText(Constants::i18n().text(u"text_expires_in"_s) + u' '
        + QString::number(days) + Constants::i18n().text(u"text_days"_s));
}

void FirstRecharge::walletClick()
{
    ResLoder::loadRecharge();
}
