#pragma once

#include <QString>
#include <functional>
#include <string>

// Messages to the player, posted on the app's bus for the current scene's message layer.
namespace PlayerMessage {

// "message_open" with the text as it stands; `confirm` runs when the box closes, and a `force`d
// box closes only by its confirm button.
void show(const QString& text, std::function<void()> confirm = {}, bool force = false);
inline void show(const std::string& text)
{
    show(QString::fromStdString(text));
}
// "message_open" with the localized text of `key`.
void showText(const QString& key, std::function<void()> confirm = {}, bool force = false);
// The notice for players outside the allowed regions.
inline constexpr const char* restrictedRegionMessage
    = "You are not allow to join the game due to from restricted region (Telangana, Andhra "
      "Pradesh, Sikkim, Nagaland)";
void showRestrictedRegion();
// "question_open": `yes` runs on confirm, `no` on the no button.
void ask(const QString& text, std::function<void()> yes, std::function<void()> no = {});
// "toast_message" with the localized text of `key`.
void toast(const QString& key);
// "toast_message" with the text as it stands.
void toastMessage(const QString& text);
// The localized text of `key`.
QString text(const QString& key);

} // namespace PlayerMessage
