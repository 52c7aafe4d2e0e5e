/*
 * Sends deposit events to both analytics channels. The first-day event depends on two stored
 * values, the first login date and a flag, while the general success event is sent on each call.
 */
#include "wallet/DepositAnalytics.h"

#include "engine/store/KeyValueStore.h"
#include "registry/Constants.h"
#include "wallet/WalletToday.h"

#include <array>

using namespace Qt::StringLiterals;

namespace DepositAnalytics {

namespace {

void report(const QString& name)
{
    Constants::native().googleEvent(name, u"{ type = modify }"_s);
    Constants::native().facebookEvent(name);
}

QString todayShortDate()
{
    return TimeUtils::getDateString(walletNow());
}

} // namespace

void reportSuccess(const IOrderModel& order)
{
    engine::KeyValueStore& store = Constants::store();
    const QString firstDay = store.get(u"FIRST_LOGIN_DATE"_s);
    // Without a stored first date there is no first-day event, whatever today's date is.
    if (!firstDay.isEmpty() && firstDay == todayShortDate()
        && store.get(u"player_has_recharge"_s).isEmpty()) {
        // The flag is set before the amount is looked up, so a first deposit of an unlisted
        // amount, such as 300, also uses up the single chance.
        store.set(u"player_has_recharge"_s, u"player_has_recharge"_s);
        static constexpr std::array<int, 8> amounts { 50, 100, 200, 500, 1000, 2000, 5000, 10000 };
        for (const int amount : amounts)
            if (order.amount == amount)
                report(u"recharge_%1_firstDay "_s.arg(amount));
    }
    report(u"recharge_success"_s);
}

} // namespace DepositAnalytics
