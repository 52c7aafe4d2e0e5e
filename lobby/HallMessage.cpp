/*
 * Wraps a text and its callbacks in an OptionBase and posts it on the event bus, so callers need
 * no link to the layer that draws the box. showText resolves its key first and then goes through
 * show, while ask posts its own event with two callbacks. Both date functions end in
 * TimeUtils::getDateString, so their results can be compared as text.
 */
#include "lobby/HallMessage.h"

#include "core/Constants.h"
#include "ui/OptionBase.h"

void HallMessage::show(const QString& text, std::function<void()> confirm, bool force)
{
    OptionBase option;
    option.message = text;
    option.confirmCallBack = std::move(confirm);
    option.force = force;
    Constants::EventBus().Post(QStringLiteral("message_open"), option);
}

void HallMessage::showText(const QString& key, std::function<void()> confirm, bool force)
{
    show(Constants::i18n().text(key), std::move(confirm), force);
}

void HallMessage::ask(const QString& text, std::function<void()> yes, std::function<void()> no)
{
    OptionBase option;
    option.message = text;
    option.confirmCallBack = std::move(yes);
    option.cancleCallBack = std::move(no);
    Constants::EventBus().Post(QStringLiteral("question_open"), option);
}

QString todayShortDate()
{
    return TimeUtils::getDateString(QDateTime::currentDateTime());
}

QString shortDateOf(qint64 unixSeconds)
{
    return TimeUtils::getDateString(TimeUtils::GetDateTime(unixSeconds));
}
