#pragma once

#include <QString>

// What the desktop stand-in for the host activity answers. Empty texts answer nothing (or, for
// the device description, the one built from the system).
struct DesktopHostSettings {
    QString channel; // distribution channel; "" keeps the app's default
    QString deviceDescription; // "" describes this machine (product, kernel, CPU)
    QString dataFolder; // analytics events are appended to "analytics.jsonl" here
    QString photoUrl; // picture address that a photo capture answers with
    QString referrer; // install referrer answered to a referrer request
    QString supportUrl; // opened when the support chat is asked for
};
