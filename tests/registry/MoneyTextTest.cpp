// Money as the screens write it: the sign before the currency, Indian digit grouping and paise
// only when the amount has any.
#include "registry/MoneyText.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct MoneyCase {
    std::int64_t paise;
    const char* text;
};

void PrintTo(const MoneyCase& c, std::ostream* out)
{
    *out << c.paise;
}

class MoneyTextTest : public ::testing::TestWithParam<MoneyCase> { };

TEST_P(MoneyTextTest, OneFormatForEveryAmount)
{
    const MoneyCase& c = GetParam();
    EXPECT_EQ(MoneyText::paise(c.paise), QString::fromUtf8(c.text));
    EXPECT_EQ(MoneyText::rupees(double(c.paise) / 100), QString::fromUtf8(c.text));
    EXPECT_EQ(MoneyText::fromPaise(double(c.paise)), QString::fromUtf8(c.text));
}

INSTANTIATE_TEST_SUITE_P(Amounts, MoneyTextTest,
    ::testing::Values(MoneyCase { 1234, "₹12.34" }, MoneyCase { 1200, "₹12" },
        MoneyCase { 1250, "₹12.50" }, MoneyCase { 62550, "₹625.50" }, MoneyCase { 5, "₹0.05" },
        MoneyCase { 0, "₹0" }, MoneyCase { -160, "-₹1.60" }, MoneyCase { -4500, "-₹45" },
        MoneyCase { 100000, "₹1,000" }, MoneyCase { 12345650, "₹1,23,456.50" },
        MoneyCase { 123456789, "₹12,34,567.89" }, MoneyCase { 10000000000, "₹10,00,00,000" },
        MoneyCase { -123456789, "-₹12,34,567.89" }));

TEST(MoneyText, RoundsToWholePaise)
{
    EXPECT_EQ(MoneyText::rupees(0.004), u"₹0"_s) << "no sign on nothing";
    EXPECT_EQ(MoneyText::rupees(-0.004), u"₹0"_s);
    EXPECT_EQ(MoneyText::rupees(12.345), u"₹12.35"_s);
    EXPECT_EQ(MoneyText::fromPaise(0.2 * 1000), u"₹2"_s);
    // A balance beyond a 32-bit float's exact range keeps its last paisa.
    EXPECT_EQ(MoneyText::paise(2000000001), u"₹2,00,00,000.01"_s);
}

TEST(MoneyText, MovementsAndBalances)
{
    EXPECT_EQ(MoneyText::signedPaise(20000), u"+₹200"_s);
    EXPECT_EQ(MoneyText::signedPaise(-4500), u"-₹45"_s);
    EXPECT_EQ(MoneyText::balance(123456), u"₹1,234.56"_s);
    EXPECT_EQ(MoneyText::balance(-500), u"₹0"_s);
}

// The forms for narrow places and for tools: each still starts with the sign.
TEST(MoneyText, WholeShortAndPlainForms)
{
    EXPECT_EQ(MoneyText::wholeRupees(2550), u"₹25"_s) << "the fraction is dropped";
    EXPECT_EQ(MoneyText::wholeRupees(250099), u"₹2,500"_s);
    EXPECT_EQ(MoneyText::shortForm(150000), u"₹1.5K"_s);
    EXPECT_EQ(MoneyText::shortForm(2550), u"₹25.5"_s);
    EXPECT_EQ(MoneyText::plain(123450), u"₹1234.5"_s);
    EXPECT_EQ(MoneyText::toPaise(20000), 2000000) << "typed whole rupees";
}

TEST(MoneyText, ShortestIsAPlainNumber)
{
    EXPECT_EQ(MoneyText::shortest(12.5), u"12.5"_s);
    EXPECT_EQ(MoneyText::shortest(10), u"10"_s);
    EXPECT_EQ(MoneyText::shortest(-0.001), u"0"_s);
}

} // namespace
