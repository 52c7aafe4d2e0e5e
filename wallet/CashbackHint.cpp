/*
 * Joins two translated texts around the configured rate, multiplied by 100 so that 0.1 reads as
 * 10.
 */
#include "wallet/CashbackHint.h"

#include "core/Config.h"
#include "registry/MoneyText.h"
#include "registry/PlayerMessage.h"

using namespace Qt::StringLiterals;

QString cashbackHint()
{
    return PlayerMessage::text(u"text_get"_s) + u' '
        + MoneyText::shortest(Config::gameConfig.lost_cashback_rate * 100) + u"% "_s
        + PlayerMessage::text(u"text_get1"_s);
}
