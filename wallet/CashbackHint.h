#pragma once

#include <QString>

// The cash-back tip of the balance and deposit pages: "Get 10% cash-back on games you lose",
// the rate of the server's configuration written as a percentage after its number.
QString cashbackHint();
