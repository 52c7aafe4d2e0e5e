#pragma once

#include <QString>

// The short money form: below 1000 the value itself, up to one million thousands with "K"
// (1500 -> "1.5K"), above that "". Up to seven significant digits, no trailing zeros, "." as
// decimal separator.
QString convertNumberToShort(float value);
