#pragma once

#include "ui/NormalPage.h"

#include <QStringList>

class PageStack;
struct IUserModel;

// The profile: avatar, name (renamed only by players who have deposited), balances, account
// number, and the ways to the deposit and withdrawal pages.
class ProfilePage : public NormalPage {
public:
    ProfilePage(engine::Node node, PageStack& pages);

    static QStringList elementPaths();

    void bindViewData(const IUserModel& profile);
    void onNameEditEnded();
    void onTakePhotoBtnClick();
    void onToRechargePage();
    void onToWithdraw();

    engine::Node headImg;
    engine::Node nameInput;
    engine::Node depositText;
    engine::Node withdrawText;
    engine::Node totalText;
    engine::Node bonusText;
    engine::Node accountText;
    PageStack& pages;
};
