/*
 * Turns profile data and first-time events into calls on the host's native interface. Events go
 * through report, which sends them to two analytics services, while player passes identity and
 * properties on separately. The first-login event is guarded by a stored key, but firstRecharge
 * keeps no record of its own, so its caller decides when it is due.
 */
#include "lobby/HallReports.h"

#include "api/UserModels.h"
#include "core/Config.h"
#include "engine/store/KeyValueStore.h"
#include "lobby/ShortDate.h"
#include "registry/Constants.h"
#include "registry/MoneyText.h"

#include <QDateTime>

using namespace Qt::StringLiterals;

namespace {

const QString modifyData = u"{ type = modify }"_s;

// Both services get the same event name; the extra data goes to the Google call alone.
void report(const QString& event)
{
    Constants::native().googleEvent(event, modifyData);
    Constants::native().facebookEvent(event);
}

} // namespace

namespace HallReports {

void firstLogin()
{
    engine::KeyValueStore& store = Constants::store();
    if (!store.get(u"FIRST_LOGIN"_s).isEmpty())
        return;
    // The key is written before the event goes out, so a later call returns at the check above.
    // Any non-empty value would do as the mark.
    store.set(u"FIRST_LOGIN"_s, u"first_login"_s);
    report(u"first_login"_s);
    store.set(u"FIRST_LOGIN_DATE"_s, todayShortDate());
}

void firstRecharge(const IUserModel& profile)
{
    // A mode other than these two sends nothing.
    if (profile.rbi_mode == "CASH")
        report(u"FirstRecharge_Other"_s);
    else if (profile.rbi_mode == "GOOGLE")
        report(u"FirstRecharge_Google"_s);
}

QJsonObject userProperties(const IUserModel& profile)
{
    // QJsonObject keeps its keys sorted; the host reads them by name.
    return QJsonObject {
        { u"app"_s, QString::fromStdString(Config::gameName) },
        { u"uid"_s, profile.uid },
        { u"level"_s, profile.level },
        { u"gender"_s, profile.gender },
        { u"fresh_chat"_s, QString::fromStdString(profile.tags) },
        { u"email"_s, QString::fromStdString(profile.email) },
        { u"deposit"_s, MoneyText::plain(profile.deposit) },
        { u"winnings"_s, MoneyText::plain(profile.winnings) },
        { u"cashback"_s, MoneyText::plain(profile.cashback) },
        { u"total_deposit"_s, MoneyText::plain(profile.total_deposit) },
        { u"total_withdraw"_s, MoneyText::plain(profile.total_withdraw) },
        { u"withdraw_count"_s, profile.withdraw_limit },
        { u"registered_at"_s,
            TimeUtils::getDateTimeString(TimeUtils::GetDateTime(profile.created_at)) },
    };
}

void player(const IUserModel& profile)
{
    Native& native = Constants::native();
    const QString mobile = QString::fromStdString(profile.mobile_no);
    // mid(2, 10) drops the first two characters and keeps at most ten: "910000012345" becomes
    // "0000012345". An empty number is passed on as a null string.
    native.setUserInfo_freshChat(QString::fromStdString(profile.name),
        QString::fromStdString(profile.email), mobile.isEmpty() ? QString() : mobile.mid(2, 10));
    // The identity calls take the id as text, while userProperties sends the same id in its own
    // type.
    const QString uid = QString::number(profile.uid);
    native.identifyUser(uid);
    native.setUserProperties(userProperties(profile));
    native.setUserID(uid);
}

} // namespace HallReports
