#pragma once

#include <QString>
#include <functional>
#include <string>

// The lobby's messages: every one is posted on the bus for the scene's message layer.
class HallMessage {
public:
    HallMessage() = delete;

    // "message_open" with a text shown as it stands; `confirm` runs when the box closes.
    static void show(const QString& text, std::function<void()> confirm = {}, bool force = false);
    static void show(const std::string& text) { show(QString::fromStdString(text)); }
    // "message_open" with the text of a localisation key.
    static void showText(
        const QString& key, std::function<void()> confirm = {}, bool force = false);
    // "question_open": `yes` runs on confirm, `no` on the no button.
    static void ask(const QString& text, std::function<void()> yes, std::function<void()> no = {});
};

// Today's short date text, the form the lobby's once-a-day keys are stored in.
QString todayShortDate();
// The short date text of a moment given in Unix seconds.
QString shortDateOf(qint64 unixSeconds);
