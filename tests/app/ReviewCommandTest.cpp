// `rummy --review FILE`: a recording's deal printed a line per turn, and an unreadable file
// refused with exit 2 and a message.
#include "app/ReviewCommand.h"

#include "review/DealReview.h"
#include "review/ReviewLines.h"
#include "tests/rules/Cards.h"
#include "tests/support/TempDir.h"
#include "tests/world/EntityFixtures.h"
#include "world/recording/RecordFormat.h"

#include <QFile>
#include <cstdio>
#include <gmock/gmock.h>

using ::testing::HasSubstr;

namespace {

using Json = nlohmann::json;

// What the command wrote to `file`.
std::string readBack(std::FILE* file)
{
    // Reading may follow writing on one stream only after a flush or a move, so both happen here;
    // the rewind also makes the reading start at the first byte instead of after the last one
    // written.
    std::fflush(file);
    std::rewind(file);
    std::string text;
    char buffer[4096];
    // Text longer than 4096 bytes arrives in pieces. The count goes to append because the buffer
    // has no terminating zero, and a count of 0 ends the loop.
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;)
        text.append(buffer, n);
    return text;
}

// Only the method and its arguments vary; frame, time and link are the same in each record, so the
// order of the lines alone tells the order of events.
Json call(const std::string& method, Json args)
{
    return { { "frame", 1 }, { "t", 0.0 }, { "link", 1 }, { "kind", "call" }, { "method", method },
        { "args", std::move(args) } };
}

struct Outcome {
    int exit = 0;
    std::string out;
    std::string err;
};

// Both streams are temporary files that vanish when closed, so their text is copied into the
// outcome first.
Outcome review(const QString& path)
{
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    Outcome run;
    run.exit = ReviewCommand::run(path, out, err);
    run.out = readBack(out);
    run.err = readBack(err);
    std::fclose(out);
    std::fclose(err);
    return run;
}

TEST(ReviewCommand, PrintsTheRecordedDealALinePerTurn)
{
    // Thirteen cards with two K♠. The draw of 5♦ makes fourteen and throwing one K♠ brings the
    // hand back to thirteen.
    const std::vector<int> dealt = { c(0, 2), c(0, 3), c(0, 4), c(1, 5), c(1, 6), c(1, 7), c(2, 9),
        c(2, 10), c(2, J), c(3, K), c(3, K), c(0, 9), c(1, A) };
    // The header comes first, and the room and the avatar are created before the triggers that
    // name them as 1 and 101. The draw takes two records: the room's grab names the player and
    // pile 2, the avatar's grab carries the card.
    std::vector<Json> lines
        = { record::header(), call("create", { "PointRoom", fixtures::pointRoom(1) }),
              call("create", { "Avatar", fixtures::avatar(101) }),
              call("trigger", { 101, "start", { nullptr, dealt, { c(2, 5) }, c(3, 2) } }),
              call("trigger", { 1, "grab", { 101, 2 } }),
              call("trigger", { 101, "grab", { 2, c(0, 5) } }),
              call("trigger", { 1, "discard", { 101, c(3, K) } }),
              call("trigger", { 1, "commit", { 101, { { c(0, 2), c(0, 3), c(0, 4), c(0, 5) } } } }),
              call("trigger", { 1, "report", { Json::array() } }) };
    TempDir dir;
    QFile file(dir.file(QStringLiteral("hub.jsonl")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    for (const Json& line : lines)
        file.write(QByteArray::fromStdString(record::line(line) + "\n"));
    // Closing writes out what is still buffered, so the command reads the whole recording.
    file.close();

    const Outcome run = review(file.fileName());
    EXPECT_EQ(run.exit, 0) << run.err;
    EXPECT_THAT(run.out, HasSubstr("turn 1: drew 5♦ from the closed deck, threw K♠, best "));
    // The same lines as the review of what the player did.
    review::DealRecord played;
    // Built by hand from the same cards, this record bypasses the recording's parser; equal output
    // therefore shows that the parser recovered the hand, the draw, the discard and the shown
    // group.
    played.joker = c(3, 2);
    played.dealt = dealt;
    played.turns.push_back({ dealt, c(0, 5), 2, c(2, 5), c(3, K), false });
    played.ending = review::Ending::Declared;
    played.shown = { { c(0, 2), c(0, 3), c(0, 4), c(0, 5) } };
    std::string expected = "deal 1\n";
    for (const std::string& line : review::reviewLines(review::reviewDeal(played)))
        expected += line + "\n";
    EXPECT_EQ(run.out, expected);
}

TEST(ReviewCommand, RefusesAFileItCannotReadWithExitTwo)
{
    TempDir dir;
    const Outcome missing = review(dir.file(QStringLiteral("none.jsonl")));
    EXPECT_EQ(missing.exit, 2);
    EXPECT_THAT(missing.err, HasSubstr("none.jsonl"));
    EXPECT_TRUE(missing.out.empty());

    // This file exists and opens, but its text is no recording. It must end with the same exit
    // code as a missing file.
    QFile file(dir.file(QStringLiteral("notes.txt")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("shopping list\n");
    file.close();
    const Outcome other = review(file.fileName());
    EXPECT_EQ(other.exit, 2);
    EXPECT_FALSE(other.err.empty());
}

} // namespace
