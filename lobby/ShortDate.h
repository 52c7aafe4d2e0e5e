#pragma once

#include <QString>
#include <QtGlobal>

// Today's short date text, the form the lobby's once-a-day keys are stored in.
QString todayShortDate();
// The short date text of a moment given in Unix seconds.
QString shortDateOf(qint64 unixSeconds);
