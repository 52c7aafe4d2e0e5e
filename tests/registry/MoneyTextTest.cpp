// Money as the screens write it: the digits rule (2 decimals, shortest or fixed) and the sign of
// a negative amount before the currency sign.
#include "registry/MoneyText.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct MoneyCase {
    double rupees;
    const char* shortest;
    const char* fixed;
};

void PrintTo(const MoneyCase& c, std::ostream* out)
{
    *out << c.rupees;
}

class MoneyTextTest : public ::testing::TestWithParam<MoneyCase> { };

TEST_P(MoneyTextTest, SignComesBeforeTheCurrency)
{
    const MoneyCase& c = GetParam();
    EXPECT_EQ(MoneyText::rupees(c.rupees), QString::fromUtf8(c.shortest));
    EXPECT_EQ(MoneyText::rupeesFixed2(c.rupees), QString::fromUtf8(c.fixed));
    EXPECT_EQ(MoneyText::fromPaise(c.rupees * 100), QString::fromUtf8(c.shortest));
}

INSTANTIATE_TEST_SUITE_P(Amounts, MoneyTextTest,
    ::testing::Values(MoneyCase { 12.34, "₹12.34", "₹12.34" }, MoneyCase { 12, "₹12", "₹12.00" },
        MoneyCase { 12.5, "₹12.5", "₹12.50" }, MoneyCase { -1.6, "-₹1.6", "-₹1.60" },
        MoneyCase { -3, "-₹3", "-₹3.00" }, MoneyCase { -0.75, "-₹0.75", "-₹0.75" },
        // Rounded to nothing: no sign at all.
        MoneyCase { -0.004, "₹0", "₹0.00" }, MoneyCase { 0.004, "₹0", "₹0.00" }));

TEST(MoneyTextBalance, NeverShowsANegativeBalance)
{
    EXPECT_EQ(MoneyText::balance(123456), u"₹1234.56"_s);
    EXPECT_EQ(MoneyText::balance(-500), u"₹0.00"_s);
}

} // namespace
