/*
 * Looks up localized texts and posts messages on the event bus; the calls that take a key go
 * through text() first.
 */
#include "wallet/WalletMessage.h"

#include "core/Constants.h"
#include "ui/OptionBase.h"

namespace WalletMessage {

void show(const QString& message)
{
    OptionBase option;
    option.message = message;
    Constants::EventBus().Post(QStringLiteral("message_open"), option);
}

void showText(const QString& key, const QString& detail)
{
    show(text(key) + detail);
}

void toast(const QString& key)
{
    // Only the message is set; the other options keep the defaults of OptionBase.
    OptionBase option;
    option.message = text(key);
    Constants::EventBus().Post(QStringLiteral("toast_message"), option);
}

void post(const QString& event)
{
    Constants::EventBus().Post(event);
}

QString text(const QString& key)
{
    return Constants::i18n().text(key);
}

} // namespace WalletMessage
