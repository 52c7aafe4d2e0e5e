/*
 * Tests the two layers below the connection without a network: the encoding and decoding of
 * records, and the buffer that cuts incoming text into records. Encoding is compared as exact
 * text, including field order and the closing separator. Decoding gives a message, a problem line,
 * both or neither, and a table of records covers these outcomes. The buffer is fed in pieces to
 * show that a record does not depend on how the messages were cut and that an oversized one does
 * not spoil the next.
 */
#include "net/hub/HubProtocol.h"

#include "net/hub/RecordBuffer.h"

#include <gmock/gmock.h>

using hub::HubProtocol;
using hub::MessageType;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

TEST(HubProtocolEncode, RecordsAreCompactJsonEndedByTheSeparator)
{
    const std::string handshake = HubProtocol::handshakeRequest();
    EXPECT_EQ(handshake, "{\"protocol\":\"json\",\"version\":1}\x1e");
    // 31 characters of JSON and the separator.
    EXPECT_EQ(handshake.size(), 32u);
    EXPECT_EQ(HubProtocol::invocation("Add", nlohmann::json::array({ 40, 2 }), "0"),
        "{\"type\":1,\"invocationId\":\"0\",\"target\":\"Add\",\"arguments\":[40,2]}\x1e");
    // An empty id leaves the invocationId field out, which makes the call one without an answer.
    EXPECT_EQ(HubProtocol::invocation("Notify", nlohmann::json::array({ "a\"b" }), ""),
        "{\"type\":1,\"target\":\"Notify\",\"arguments\":[\"a\\\"b\"]}\x1e");
    EXPECT_EQ(HubProtocol::invocation("heartbeat", nlohmann::json::array(), "12"),
        "{\"type\":1,\"invocationId\":\"12\",\"target\":\"heartbeat\",\"arguments\":[]}\x1e");
    // Names and ids that need escapes get them; UTF-8 text stays as it is.
    EXPECT_EQ(HubProtocol::invocation("Say\n\\", nlohmann::json::array({ "\xe0\xa4\x95" }), "a\"1"),
        "{\"type\":1,\"invocationId\":\"a\\\"1\",\"target\":\"Say\\n\\\\\",\"arguments\":"
        "[\"\xe0\xa4\x95\"]}\x1e");
    EXPECT_EQ(HubProtocol::invocation("\xe0\xa4\x95", nlohmann::json::array(), ""),
        "{\"type\":1,\"target\":\"\xe0\xa4\x95\",\"arguments\":[]}\x1e");
    EXPECT_EQ(HubProtocol::completionError("srv-1", "Client didn't provide a result."),
        "{\"type\":3,\"invocationId\":\"srv-1\",\"error\":\"Client didn't provide a "
        "result.\"}\x1e");
    EXPECT_EQ(HubProtocol::ping(), "{\"type\":6}\x1e");
    EXPECT_EQ(HubProtocol::close(), "{\"type\":7}\x1e");
}

TEST(HubProtocolEncode, InvalidUtf8InAnArgumentIsReplacedNotThrown)
{
    // The byte 0xff cannot occur in UTF-8, and the JSON library's dump throws on it by default.
    // The text comes out with U+FFFD in its place, the bytes ef bf bd.
    const auto record = HubProtocol::invocation("Say", nlohmann::json::array({ "a\xff" }), "1");
    EXPECT_THAT(record, HasSubstr("\"arguments\":[\"a\xef\xbf\xbd\"]"));
}

TEST(HubProtocolHandshake, AnEmptyObjectAcceptsAndAnErrorOrAMessageRefuses)
{
    EXPECT_EQ(HubProtocol::handshakeFailure("{}"), std::nullopt);
    // An unknown field alone does not refuse the connection.
    EXPECT_EQ(HubProtocol::handshakeFailure(R"({"minorVersion":1})"), std::nullopt);
    EXPECT_EQ(
        HubProtocol::handshakeFailure(R"({"error":"Requested protocol 'json' is not available."})"),
        "Server returned handshake error: Requested protocol 'json' is not available.");
    // A `type` field shows that this is an ordinary hub message which came where the handshake
    // answer was due.
    EXPECT_EQ(HubProtocol::handshakeFailure(R"({"type":6})"),
        "Expected a handshake response from the server.");
    EXPECT_EQ(
        HubProtocol::handshakeFailure("{no json"), "Invalid handshake response from the server.");
}

// One record with its expected outcome. `type` is compared only when a message comes out, so the
// refused rows leave it as {}. `decoded` and `logged` are separate because one does not follow
// from the other.
struct DecodeCase {
    const char* name;
    std::string record;
    bool decoded;
    MessageType type;
    bool logged; // a problem line is reported

    friend void PrintTo(const DecodeCase& row, std::ostream* os) { *os << row.name; }
};

class HubProtocolDecode : public ::testing::TestWithParam<DecodeCase> { };

TEST_P(HubProtocolDecode, ReadsUsableRecordsAndExplainsTheRest)
{
    const auto& row = GetParam();
    std::string problem;
    const auto message = HubProtocol::decode(row.record, problem);
    EXPECT_EQ(message.has_value(), row.decoded);
    // The check for a message above does not end the test when it fails, so the empty case has to
    // be kept away from the dereference.
    if (message) {
        EXPECT_EQ(message->type, row.type);
    }
    EXPECT_EQ(!problem.empty(), row.logged) << problem;
}

// Two kinds of row stand out. A completion with both result and error, and a close with a mistyped
// flag, are still decoded but leave a problem line. An ack is skipped without one, whereas a
// stream item or an unknown type is reported.
INSTANTIATE_TEST_SUITE_P(Records, HubProtocolDecode,
    ::testing::Values(DecodeCase { "InvalidJson", R"({"type":1,)", false, {}, true },
        DecodeCase { "NotAnObject", R"([1,2])", false, {}, true },
        DecodeCase { "NoType", R"({"target":"x","arguments":[]})", false, {}, true },
        DecodeCase { "TextType", R"({"type":"1"})", false, {}, true },
        DecodeCase { "FractionalType", R"({"type":1.5})", false, {}, true },
        DecodeCase { "UnknownType", R"({"type":99,"whatever":true})", false, {}, true },
        DecodeCase { "Invocation", R"({"type":1,"target":"Hello","arguments":[1],"extra":{}})",
            true, MessageType::Invocation, false },
        DecodeCase { "InvocationWithNullId",
            R"({"type":1,"target":"Hello","arguments":[],"invocationId":null})", true,
            MessageType::Invocation, false },
        DecodeCase {
            "InvocationWithoutArguments", R"({"type":1,"target":"Hello"})", false, {}, true },
        DecodeCase { "InvocationWithObjectArguments",
            R"({"type":1,"target":"Hello","arguments":{}})", false, {}, true },
        DecodeCase { "InvocationWithNumericTarget", R"({"type":1,"target":5,"arguments":[]})",
            false, {}, true },
        DecodeCase { "InvocationWithEmptyTarget", R"({"type":1,"target":"","arguments":[]})", false,
            {}, true },
        DecodeCase { "InvocationWithNumericId",
            R"({"type":1,"target":"a","arguments":[],"invocationId":3})", false, {}, true },
        DecodeCase { "CompletionWithResult", R"({"type":3,"invocationId":"0","result":42})", true,
            MessageType::Completion, false },
        DecodeCase { "CompletionWithError", R"({"type":3,"invocationId":"0","error":"no"})", true,
            MessageType::Completion, false },
        DecodeCase { "CompletionWithBoth",
            R"({"type":3,"invocationId":"0","result":1,"error":"no"})", true,
            MessageType::Completion, true },
        DecodeCase { "CompletionWithoutId", R"({"type":3,"result":42})", false, {}, true },
        DecodeCase { "CompletionWithNumericError", R"({"type":3,"invocationId":"0","error":7})",
            false, {}, true },
        DecodeCase { "Ping", R"({"type":6})", true, MessageType::Ping, false },
        DecodeCase { "Close", R"({"type":7,"error":"bye","allowReconnect":true})", true,
            MessageType::Close, false },
        DecodeCase { "CloseWithMistypedFlag", R"({"type":7,"allowReconnect":"yes"})", true,
            MessageType::Close, true },
        DecodeCase { "Ack", R"({"type":8,"sequenceId":1})", false, {}, false },
        DecodeCase { "StreamItem", R"({"type":2,"invocationId":"0","item":1})", false, {}, true }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HubProtocolDecode, FieldsOfEachTypeAreRead)
{
    std::string problem;
    // `type` comes last here, so decoding must not depend on the order of the fields.
    auto call = HubProtocol::decode(
        R"({"arguments":["a",{"b":1}],"invocationId":"srv-1","target":"Create","type":1})",
        problem);
    ASSERT_TRUE(call);
    EXPECT_EQ(call->target, "Create");
    EXPECT_EQ(call->invocationId, "srv-1");
    EXPECT_EQ(call->arguments, nlohmann::json::parse(R"(["a",{"b":1}])"));

    auto done = HubProtocol::decode(R"({"type":3,"invocationId":"4","result":{"x":[1]}})", problem);
    ASSERT_TRUE(done);
    EXPECT_EQ(done->invocationId, "4");
    EXPECT_EQ(done->result, nlohmann::json::parse(R"({"x":[1]})"));
    // A missing error stays unset, so a success can be told from a failure with an empty text.
    EXPECT_FALSE(done->error);

    auto close = HubProtocol::decode(R"({"type":7,"error":"kicked"})", problem);
    ASSERT_TRUE(close);
    EXPECT_EQ(close->error, "kicked");
    // A close that does not mention reconnecting counts as one that forbids it.
    EXPECT_FALSE(close->allowReconnect);
}

// Feeds a buffer with a limit of 16 bytes and keeps the records it hands out and the lines it
// logs. `log` is declared before `buffer` because members are built in that order and the buffer
// is constructed with it.
class RecordBufferTest : public ::testing::Test {
protected:
    void feed(std::string_view data)
    {
        buffer.feed(data, [this](std::string_view record) {
            // Copies the view, so the list does not depend on how long the buffer keeps the text.
            // Returning true asks for the next record.
            records.emplace_back(record);
            return true;
        });
    }

    std::vector<std::string> lines;
    hub::HubLog log { [this](const std::string& line) { lines.push_back(line); } };
    hub::RecordBuffer buffer { 16, log };
    std::vector<std::string> records;
};

TEST_F(RecordBufferTest, SplitsSeveralRecordsAndJoinsOnesCutAcrossMessages)
{
    // The literal is split after each separator because a hex escape takes in as many hex digits
    // as follow. Written together, \x1e and "bb" would be read as one escape.
    feed("a\x1e"
         "bb\x1e"
         "cc");
    // The "cc" has no separator yet and is held back. The two feeds below add a "c" each, and the
    // separator then releases "cccc".
    EXPECT_THAT(records, ElementsAre("a", "bb"));
    feed("c");
    feed("c\x1e"
         "d\x1e");
    EXPECT_THAT(records, ElementsAre("a", "bb", "cccc", "d"));
    EXPECT_EQ(buffer.pendingSize(), 0u);
}

TEST_F(RecordBufferTest, DropsOversizedRecordsAndKeepsReadingAfterThem)
{
    // Twenty bytes exceed the limit of 16 even though the record is complete, so it is dropped and
    // "ok" behind it is read.
    feed(std::string(20, 'x')
        + "\x1e"
          "ok\x1e"); // whole in one message
    feed(std::string(10, 'y'));
    // 10 + 10 = 20 passes the limit before a separator has come. The last ten bytes belong to the
    // same record and are skipped with it.
    feed(std::string(10, 'y')); // over the limit while buffered
    feed(std::string(10, 'y')
        + "\x1e"
          "next\x1e");
    EXPECT_THAT(records, ElementsAre("ok", "next"));
    // One line for each dropped record, not for each piece of it.
    EXPECT_EQ(lines.size(), 2u);
    EXPECT_EQ(buffer.pendingSize(), 0u);
}

TEST_F(RecordBufferTest, StopsAtOnceWhenTheReaderSaysSo)
{
    int calls = 0;
    buffer.feed("a\x1e"
                "b\x1e"
                "c",
        [&](std::string_view) { return ++calls < 1; });
    EXPECT_EQ(calls, 1);
}
