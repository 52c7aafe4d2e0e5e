// Which names a player may take: other players see them at the table.
#include "tests/sandbox/SandboxTestBase.h"

#include <gmock/gmock.h>

using ::testing::HasSubstr;

namespace {

struct NameCase {
    // Becomes the suffix of the generated test's name, so it has to be unique in the list and made
    // of letters, digits or underscores.
    const char* label;
    const char* name; // UTF-8
    bool accepted;
};

class ProfileNameTest : public SandboxTestBase, public ::testing::WithParamInterface<NameCase> { };

TEST_P(ProfileNameTest, IsTakenOrRefusedWithAClearMessage)
{
    const std::string token = signUp("919876500001");
    // Read before the update so that the refused branch can show the stored name was left as it
    // was, not merely that the reply said no.
    const std::string before = profile(token)["name"];
    const Json reply = post("user/profile/name/update", token, { { "name", GetParam().name } });
    EXPECT_EQ(reply["succ"], GetParam().accepted) << reply.dump();
    if (GetParam().accepted) {
        EXPECT_EQ(profile(token)["name"], GetParam().name);
    } else {
        // A refusal has to carry this code and a message that mentions characters, so that the
        // player learns what to change.
        EXPECT_EQ(reply["code"], 1001);
        EXPECT_THAT(reply["msg"].get<std::string>(), HasSubstr("characters"));
        EXPECT_EQ(profile(token)["name"], before);
    }
}

INSTANTIATE_TEST_SUITE_P(Names, ProfileNameTest,
    ::testing::Values(NameCase { "RightToLeftOverride", "Asha\u202Eahs", false },
        NameCase { "ByteOrderMark", "\uFEFFAsha", false },
        NameCase { "LineSeparator", "Asha\u2028Rao", false },
        NameCase { "ParagraphSeparator", "Asha\u2029Rao", false },
        NameCase { "NextLine", "Asha\u0085Rao", false },
        NameCase { "ZeroWidthSpace", "As\u200Bha", false },
        NameCase { "DirectionIsolate", "\u2067Asha\u2069", false },
        NameCase { "ArabicLetterMark", "Asha\u061C", false },
        NameCase { "Tab", "Asha\tRao", false }, NameCase { "Bell", "Asha\u0007", false },
        NameCase { "NewLine", "Asha\nAdmin", false }, NameCase { "HangulFiller", "\u3164", false },
        NameCase { "HalfwidthHangulFiller", "\uFFA0\uFFA0", false },
        NameCase { "BlankBraille", "\u2800", false }, NameCase { "EmSpace", "\u2003", false },
        NameCase { "IdeographicSpace", "\u3000\u3000", false },
        NameCase { "CombiningMarksAlone", "\u0301\u0308", false },
        NameCase { "VariationSelector", "\uFE0F", false },
        NameCase { "PrivateUse", "\uE000", false }, NameCase { "EmojiAlone", "\U0001F642", false },
        NameCase { "Latin", "Asha Rao", true }, NameCase { "Digits", "007", true },
        NameCase { "Devanagari", "आशा राव", true }, NameCase { "Accents", "Zoë Öztürk", true },
        NameCase { "Emoji", "Asha 🙂", true }),
    [](const auto& info) { return std::string(info.param.label); });

} // namespace
