#pragma once

#include "engine/Flows.h"
#include "ui/PageStack.h"

#include <QStringList>

class Daily;
class FirstRecharge;
class HowToPlay;
class Invoice;
class LanguageHall;
class Message;
class MorePage;
class PhotoSelect;
class PracticePage;
class ProfilePage;
class ReviewPage;
class SettingPage;

// The lobby's page stack: every lobby page on its element under the page root, registered by
// name ("more", "setting_page", "profile", "practice", "daily", "firstCharge", "message",
// "select", "how", "language", "invoice").
class HallPages : public PageStack {
public:
    explicit HallPages(engine::Node root);
    ~HallPages() override;

    // The elements of every page, relative to the page root.
    static QStringList elementPaths();

    MorePage* more;
    SettingPage* setting;
    ProfilePage* profile;
    PracticePage* practice;
    Daily* daily;
    FirstRecharge* firstCharge;
    Message* message;
    PhotoSelect* select;
    HowToPlay* how;
    LanguageHall* language;
    Invoice* invoice;
    ReviewPage* review;
};
