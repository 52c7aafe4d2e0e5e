#pragma once

#include <QString>

// One installed app as the host lists it.
struct AppInfo {
    QString package;
};
