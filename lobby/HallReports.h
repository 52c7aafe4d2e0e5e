#pragma once

#include <QJsonObject>

struct IUserModel;

// What the lobby tells the host's analytics and support chat.
namespace HallReports {

// The first lobby start on this device: "first_login" once, and the day it happened.
void firstLogin();
// A first deposit not yet reported: "FirstRecharge_Other" (cash) or "FirstRecharge_Google".
void firstRecharge(const IUserModel& profile);
// The player's identity and properties for the support chat.
void player(const IUserModel& profile);
// The support chat's user properties of a profile, in their order.
QJsonObject userProperties(const IUserModel& profile);

} // namespace HallReports
