#pragma once

#include "engine/Node.h"

#include <QStringList>

struct IUserModel;

// The lobby's player panel: name, balance and avatar picture.
class TopPanel {
public:
    explicit TopPanel(engine::Node node);

    static QStringList elementPaths();

    // Name, balance (deposit + winnings, "0.00") and the avatar from the profile's address.
    void bindViewData(const IUserModel& profile);

    engine::Node node;
    engine::Node userName;
    engine::Node userCoin;
    engine::Node headImage;
};
