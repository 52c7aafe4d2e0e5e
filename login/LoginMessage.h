#pragma once

#include <QString>

// Messages of the account pages: every one is posted as "message_open" for the scene's message
// layer to show.
class LoginMessage {
public:
    LoginMessage() = delete;

    // A text shown as it stands (a server's message, the restricted-region notice).
    static void show(const QString& text);
    static void show(const std::string& text) { show(QString::fromStdString(text)); }
    // The text of a localization key.
    static void showText(const QString& key);
    // The notice for players outside the allowed regions.
    static void showRestrictedRegion();
};
