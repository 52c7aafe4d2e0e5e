/*
 * Turns a text, a localization key or the fixed region notice into one "message_open" event; the
 * other two methods end in show().
 */
#include "login/LoginMessage.h"

#include "core/Constants.h"
#include "core/GameStart.h"
#include "ui/OptionBase.h"

void LoginMessage::show(const QString& text)
{
    OptionBase option;
    option.message = text;
    Constants::EventBus().Post(QStringLiteral("message_open"), option);
}

void LoginMessage::showText(const QString& key)
{
    show(Constants::i18n().text(key));
}

void LoginMessage::showRestrictedRegion()
{
    show(QString::fromLatin1(GameStart::restrictedRegionMessage));
}
