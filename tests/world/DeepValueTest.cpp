// Outside JSON nested far deeper than any message (a hostile or broken server): refused where it
// is read, never copied, compared or printed whole, so it cannot exhaust the stack.
#include "api/UserModels.h"
#include "core/json/BoundedJson.h"
#include "net/CommonResult.h"
#include "net/hub/HubProtocol.h"
#include "world/PropReader.h"
#include "world/recording/HubRecording.h"

#include <gtest/gtest.h>

namespace {

// Wraps inner in the given number of list brackets: nested(2) gives "[[1]]". The text is assembled
// without a JSON library, so its depth has no limit of its own.
std::string nested(int levels, const std::string& inner = "1")
{
    return std::string(levels, '[') + inner + std::string(levels, ']');
}

// Built in memory, not parsed: as deep as a reader without a bound would have made it.
nlohmann::json deepValue(int levels)
{
    // Grows from the inside out: 1, then [1], then [[1]]. The move matters, because copying the
    // value at each step would walk the whole depth built so far.
    nlohmann::json value = 1;
    for (int i = 0; i < levels; ++i)
        value = nlohmann::json::array({ std::move(value) });
    return value;
}

TEST(BoundedJson, ReadsUpToTheDepthBoundAndRefusesDeeper)
{
    // Exactly maxDepth levels must survive a round trip unchanged, and one level more must be
    // discarded. Together these two checks pin the bound from both sides.
    EXPECT_EQ(
        bounded_json::parse(nested(bounded_json::maxDepth)).dump(), nested(bounded_json::maxDepth));
    EXPECT_TRUE(bounded_json::parse(nested(bounded_json::maxDepth + 1)).is_discarded());
    EXPECT_TRUE(bounded_json::parse(nested(1000000)).is_discarded());
    EXPECT_TRUE(bounded_json::parse("{\"a\":" + nested(100000) + "}").is_discarded());
    // The throwing variant reports excess depth with the library's own parse error, so callers
    // that already catch bad JSON need no second handler.
    EXPECT_THROW(bounded_json::parseOrThrow(nested(100000)), nlohmann::json::parse_error);
}

TEST(BoundedJson, AnExcerptIsShortWhateverTheValue)
{
    EXPECT_EQ(bounded_json::dumpExcerpt({ { "a", 1 } }), "{\"a\":1}");
    const std::string deep = bounded_json::dumpExcerpt(deepValue(1000000));
    // The 3 extra bytes leave room for the "..." that marks a cut.
    EXPECT_LE(deep.size(), bounded_json::excerptLength + 3);
    EXPECT_EQ(deep.substr(0, 3), "[[[");
    const std::string wide = bounded_json::dumpExcerpt(std::vector<int>(1000000, 7));
    EXPECT_LE(wide.size(), bounded_json::excerptLength + 3);
    // A cut never splits a character.
    const std::string text = bounded_json::excerpt(std::string(299, 'a') + "\u0906\u0936\u093E");
    // Each of the three Devanagari characters takes three bytes in UTF-8, so the input has 308
    // bytes. A cut that lands inside the first of them must drop it whole, which leaves the 299
    // letters and the dots.
    EXPECT_EQ(text, std::string(299, 'a') + "...");
}

TEST(DeepValue, AHubRecordNestedTooDeepIsRefusedLikeAnUndecodableOne)
{
    std::string problem;
    const std::string modify
        = R"({"type":1,"target":"modify","arguments":[1,{"c_id":)" + nested(100000) + "}]}";
    EXPECT_FALSE(hub::HubProtocol::decode(modify, problem));
    // Here the depth sits in a member the call has no use for, and the record is still refused:
    // the bound covers the whole text, not just the arguments.
    const std::string unused
        = R"({"type":1,"target":"kick","arguments":[1],"x":)" + nested(1000000) + "}";
    EXPECT_FALSE(hub::HubProtocol::decode(unused, problem));
    const std::string fine
        = R"({"type":1,"target":"modify","arguments":[1,{"c_id":)" + nested(30) + "}]}";
    EXPECT_TRUE(hub::HubProtocol::decode(fine, problem));
}

TEST(DeepValue, AWrongTypedPropertyIsReportedByItsStartOnly)
{
    // A try block rather than EXPECT_THROW, because the length of the error text has to be checked
    // as well.
    try {
        (void)props::readInt(deepValue(1000000));
        FAIL() << "a list read as an integer";
    } catch (const props::PropError& error) {
        EXPECT_LT(std::string(error.what()).size(), 200u) << error.what();
    }
    try {
        (void)props::readText(std::vector<int>(100000, 1));
        FAIL() << "a list read as a text";
    } catch (const props::PropError& error) {
        EXPECT_LT(std::string(error.what()).size(), 200u);
    }
}

TEST(DeepValue, ARestReplyNestedTooDeepFailsLikeOneThatIsNotJson)
{
    // The reply is well formed apart from its depth, so the depth alone must cause the error.
    const std::string body = R"({"succ":true,"data":{"nickname":)" + nested(100000, "\"x\"") + "}}";
    EXPECT_THROW(CommonResult<IUserModel>::parse(body), nlohmann::json::parse_error);
}

TEST(DeepValue, ARecordingLineNestedTooDeepIsNotARecord)
{
    const std::string text = std::string("{\"recording\":\"hub\",\"version\":1}\n")
        + R"({"frame":0,"t":0,"link":1,"kind":"call","method":"modify","args":)" + nested(100000)
        + "}\n";
    QString error;
    EXPECT_FALSE(HubRecording::parse(QByteArray::fromStdString(text), error));
    EXPECT_EQ(error.toStdString(), "line 2 is not a record: not JSON, or nested too deep");
}

} // namespace
