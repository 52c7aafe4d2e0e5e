#pragma once

#include <QString>

// The wallet's messages to the player, posted on the bus for the scene's message layer.
namespace WalletMessage {

// "message_open" with the text as it stands.
void show(const QString& text);
// "message_open" with the localized text of `key` followed directly by `detail`.
void showText(const QString& key, const QString& detail = {});
// "toast_message" with the localized text of `key`.
void toast(const QString& key);
// Posts the event with no payload.
void post(const QString& event);
// The localized text of `key`.
QString text(const QString& key);

} // namespace WalletMessage
