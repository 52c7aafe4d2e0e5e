#pragma once

#include <QDate>
#include <QDateTime>

// Today and now by the app's clock (TimeUtils: the device's local wall time).
QDateTime walletNow();
QDate walletToday();
