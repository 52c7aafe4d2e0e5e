/*
 * Packs each message into an OptionBase and posts it on the shared event bus under the name of the
 * box wanted. The functions that take a key look its text up first, then go through the ones that
 * take finished text. No function returns the player's choice; it arrives through the callbacks
 * stored in the option.
 */
#include "registry/PlayerMessage.h"

#include "core/events/OptionBase.h"
#include "registry/Constants.h"

namespace PlayerMessage {

void show(const QString& text, std::function<void()> confirm, bool force)
{
    OptionBase option;
    option.message = text;
    option.confirmCallBack = std::move(confirm);
    option.force = force;
    Constants::EventBus().Post(QStringLiteral("message_open"), option);
}

void showText(const QString& key, std::function<void()> confirm, bool force)
{
    show(text(key), std::move(confirm), force);
}

void showRestrictedRegion()
{
    // The notice is plain ASCII, so Latin-1 decoding keeps it intact; it does not pass through the
    // localized texts.
    show(QString::fromLatin1(restrictedRegionMessage));
}

void ask(const QString& text, std::function<void()> yes, std::function<void()> no)
{
    OptionBase option;
    option.message = text;
    option.confirmCallBack = std::move(yes);
    option.cancleCallBack = std::move(no);
    Constants::EventBus().Post(QStringLiteral("question_open"), option);
}

void toast(const QString& key)
{
    toastMessage(text(key));
}

void toastMessage(const QString& text)
{
    OptionBase option;
    option.message = text;
    Constants::EventBus().Post(QStringLiteral("toast_message"), option);
}

QString text(const QString& key)
{
    return Constants::i18n().text(key);
}

} // namespace PlayerMessage
