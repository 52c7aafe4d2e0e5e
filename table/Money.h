#pragma once

#include <QString>

namespace Money {

// `value` rounded to 2 decimals in its shortest form ("3.5", "12", "-0.75").
QString decimal(double value);

} // namespace Money
