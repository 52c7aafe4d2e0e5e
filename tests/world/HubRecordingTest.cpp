// Reading a hub recording back: whole lines only, the header first, every line a record.
#include "world/recording/HubRecording.h"

#include <gtest/gtest.h>

namespace {

const char* const header = "{\"recording\":\"hub\",\"version\":1}\n";
const char* const start = "{\"frame\":0,\"t\":0,\"link\":1,\"kind\":\"start\",\"url\":\"/hub\"}\n";
const char* const started = "{\"frame\":2,\"t\":0.03,\"link\":1,\"kind\":\"started\"}\n";

// One input text and what parse must make of it. The text is a std::string, not a char pointer,
// because nulBytesAfterTheHeader carries NUL bytes that would end a C string.
struct Case {
    const char* name;
    std::string text;
    int records; // -1: refused
    // Compared for accepted texts alone: the test returns before this check when records is -1, so
    // the true in cutInHeader has no effect.
    bool truncated;
    // Compared in full for refused texts, so rewording a message in the parser means changing it
    // here too.
    const char* error;
};

class HubRecordingTest : public ::testing::TestWithParam<Case> { };

TEST_P(HubRecordingTest, ReadsWholeRecordsOrSaysWhyNot)
{
    const Case& c = GetParam();
    QString error;
    const auto recording = HubRecording::parse(QByteArray::fromStdString(c.text), error);
    if (c.records < 0) {
        EXPECT_FALSE(recording);
        EXPECT_EQ(error.toStdString(), c.error);
        return;
    }
    // ASSERT stops the test here, since the next lines dereference the result; the parser's reason
    // goes into the failure message.
    ASSERT_TRUE(recording) << error.toStdString();
    EXPECT_EQ(recording->records.size(), static_cast<std::size_t>(c.records));
    EXPECT_EQ(recording->truncated, c.truncated);
}

// After the header, a tail without a newline is dropped and sets truncated, while a bad line that
// ends in a newline refuses the whole text. The size limit comes before that: 3 MiB of NUL bytes
// without a newline are refused, not taken for a cut line. For lineAtTheLimit, the JSON around the
// error text is 45 + 2 = 47 bytes, so 1048576 - 47 letters make a line of exactly 1048576 bytes,
// the newline not counted; lineOverTheLimit has one byte more.
INSTANTIATE_TEST_SUITE_P(Texts, HubRecordingTest,
    ::testing::Values(Case { "complete", std::string(header) + start + started, 2, false, "" },
        Case { "blankLinesSkipped", std::string(header) + "\n" + start + "  \n", 1, false, "" },
        Case { "headerOnly", header, 0, false, "" },
        Case { "cutInLastLine", std::string(header) + start + "{\"frame\":3,\"li", 1, true, "" },
        Case { "cutAfterHeader", std::string(header) + "{\"fra", 0, true, "" },
        Case { "empty", "", -1, false, "not a hub recording (no header)" },
        Case {
            "cutInHeader", "{\"recording\":\"hub\"", -1, true, "not a hub recording (no header)" },
        Case { "otherFile", std::string("{\"a\":1}\n") + start, -1, false,
            "not a hub recording (line 1)" },
        Case { "laterVersion", std::string("{\"recording\":\"hub\",\"version\":2}\n") + start, -1,
            false, "not a hub recording (line 1)" },
        Case { "brokenMiddleLine", std::string(header) + start + "{oops\n" + started, -1, false,
            "line 3 is not a record: not JSON, or nested too deep" },
        Case { "recordWithoutKind", std::string(header) + "{\"frame\":1,\"link\":1}\n", -1, false,
            "line 2 is not a record: \"kind\" is not a text" },
        Case { "negativeFrame",
            std::string(header) + "{\"frame\":-1,\"link\":1,\"kind\":\"stop\"}\n", -1, false,
            "line 2 is not a record: \"frame\" is not a whole number" },
        Case { "urlNotText",
            std::string(header) + R"({"frame":0,"link":1,"kind":"start","url":5})" + "\n", -1,
            false, "line 2 is not a record: \"url\" is not a text" },
        Case { "methodNotText",
            std::string(header) + start
                + R"({"frame":1,"link":1,"kind":"invoke","call":1,"method":[],"args":[]})" + "\n",
            -1, false, "line 3 is not a record: \"method\" is not a text" },
        Case { "callNotNumber",
            std::string(header)
                + R"({"frame":1,"link":1,"kind":"invoke","call":"1","method":"ready","args":[]})"
                + "\n",
            -1, false, "line 2 is not a record: \"call\" is not a whole number" },
        Case { "argsNotList",
            std::string(header) + R"({"frame":1,"link":1,"kind":"call","method":"kick","args":{}})"
                + "\n",
            -1, false, "line 2 is not a record: \"args\" is not a list" },
        Case { "errorNotText",
            std::string(header) + R"({"frame":1,"link":1,"kind":"completion","call":1,"error":7})"
                + "\n",
            -1, false, "line 2 is not a record: \"error\" is not a text" },
        Case { "unknownKind",
            std::string(header) + R"({"frame":1,"link":1,"kind":"teleport"})" + "\n", -1, false,
            "line 2 is not a record: unknown kind \"teleport\"" },
        Case { "lineOverTheLimit", std::string(header) + std::string(1024 * 1024 + 1, 'x') + "\n",
            -1, false, "line 2 is longer than 1048576 bytes" },
        Case { "nulBytesAfterTheHeader", std::string(header) + std::string(3 * 1024 * 1024, '\0'),
            -1, false, "line 2 is longer than 1048576 bytes" },
        Case { "lineAtTheLimit",
            std::string(header) + R"({"frame":0,"link":1,"kind":"closed","error":")"
                + std::string(1024 * 1024 - 47, 'e') + "\"}\n",
            1, false, "" }),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
