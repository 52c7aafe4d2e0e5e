// The card atlas names: every card of the deck and the back name a picture that names it again.
#include "ui/CardPicture.h"

#include "rules/RumAlgorithm.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(CardPicture, EveryCardAndTheBackRoundTrip)
{
    for (const int card : RumAlgorithm::CARDS)
        EXPECT_EQ(CardPicture::cardOf(CardPicture::name(card)), card) << card;
    EXPECT_EQ(CardPicture::name(0), u"back"_s);
    EXPECT_EQ(CardPicture::cardOf(u"back"_s), 0);
    EXPECT_EQ(CardPicture::cardOf(QString()), 0);
    EXPECT_EQ(CardPicture::name(0x3E), u"3-1"_s) << "the ace is picture 1";
    EXPECT_EQ(CardPicture::name(0x4F), u"joker-15"_s);
}
