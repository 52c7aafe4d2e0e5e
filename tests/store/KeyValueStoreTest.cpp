/*
 * Tests a key-value store kept in SQLite, with real files in a temporary folder. A case writes
 * through the store, often closes it by leaving a block and opens it again, then compares what the
 * store returns with what the raw bytes, the table row or the log show. Protected values such as
 * the access token must not appear on disk in the clear, even when the key or the database file is
 * unusable. The last test kills a writing process and checks what survived.
 */
#include "engine/store/KeyValueStore.h"

#include "tests/support/TempDir.h"

#include <QDir>
#include <QFile>
#include <SQLiteCpp/SQLiteCpp.h>
#include <csignal>
#include <gmock/gmock.h>
#include <sodium.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using engine::KeyValueStore;
using testing::HasSubstr;

namespace {

// Both values contain a marker that the scans of the files look for.
const QString token = QStringLiteral("eyJhbGciOiJIUzI1NiJ9.secret-token-4711");
const QString history
    = QStringLiteral(R"([{"type":"pin","token":"history-token-0815","imgUrl":""}])");

struct Log {
    QStringList lines;
    KeyValueStore::LogSink sink()
    {
        // The sink holds a pointer to this Log, so the Log has to outlive the store that uses it.
        return [this](const QString& line) { lines << line; };
    }
    bool mentions(const QString& text) const
    {
        return std::any_of(
            lines.begin(), lines.end(), [&](const QString& l) { return l.contains(text); });
    }
};

// Every byte the store keeps on disk: the database and its write-ahead log.
QByteArray bytesOnDisk(const TempDir& dir)
{
    // The key file in the same folder is included. QDir lists by name, which keeps two scans
    // comparable; a file that cannot be opened is left out.
    QByteArray all;
    for (const QString& name : QDir(dir.path()).entryList(QDir::Files)) {
        QFile file(dir.file(name));
        if (file.open(QIODevice::ReadOnly))
            all += file.readAll();
    }
    return all;
}

std::string rawValue(const QString& db, const char* key)
{
    // A second, read-only connection bypasses the store and shows the value as it is stored; a
    // missing row reads as an empty string.
    SQLite::Database raw(db.toStdString(), SQLite::OPEN_READONLY);
    SQLite::Statement query(raw, "SELECT value FROM kv WHERE key = ?");
    query.bind(1, key);
    return query.executeStep() ? query.getColumn(0).getString() : std::string();
}

class StoreTest : public testing::Test {
protected:
    // dir comes first because the paths below are built from it, and it is destroyed last.
    TempDir dir;
    QString db = dir.file(QStringLiteral("store.db"));
    QString keyFile = db + QStringLiteral(".key");
    Log log;
};

TEST_F(StoreTest, ValuesSurviveReopenAndProtectedOnesNeverReachTheDiskInTheClear)
{
    {
        KeyValueStore store(db, log.sink());
        store.set(QStringLiteral("access_token"), token);
        store.set(QStringLiteral("login_history_info"), history);
        store.set(QStringLiteral("user_settings_lang"), QStringLiteral("hindi-plain-marker"));
        store.set(QStringLiteral("gone"), QStringLiteral("x"));
        store.remove(QStringLiteral("gone"));
        const QByteArray disk = bytesOnDisk(dir);
        EXPECT_TRUE(disk.contains("hindi-plain-marker")); // the scan does see plain values
        EXPECT_FALSE(disk.contains("secret-token-4711"));
        EXPECT_FALSE(disk.contains("history-token-0815"));
    }
    // Scanned again after closing, when SQLite moves the write-ahead log into the database file.
    EXPECT_FALSE(bytesOnDisk(dir).contains("secret-token-4711"));

    KeyValueStore store(db, log.sink());
    EXPECT_TRUE(store.isPersistent());
    EXPECT_EQ(store.get(QStringLiteral("access_token")), token);
    EXPECT_EQ(store.get(QStringLiteral("login_history_info")), history);
    EXPECT_EQ(
        store.get(QStringLiteral("user_settings_lang")), QStringLiteral("hindi-plain-marker"));
    EXPECT_FALSE(store.has(QStringLiteral("gone")));
    EXPECT_EQ(store.get(QStringLiteral("never-set")), QString());
    EXPECT_TRUE(log.lines.isEmpty()) << log.lines.join(u'\n').toStdString();
}

TEST_F(StoreTest, KeyFileIsReadableOnlyByTheUser)
{
    KeyValueStore store(db, log.sink());
    store.set(QStringLiteral("access_token"), token);
    struct stat st { };
    ASSERT_EQ(::stat(QFile::encodeName(keyFile).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(st.st_size, 32);
}

TEST_F(StoreTest, PlainLegacyValueIsReadAndRewrittenProtected)
{
    {
        KeyValueStore legacy(db, log.sink(), {}); // an older app that kept tokens in the clear
        legacy.set(QStringLiteral("access_token"), token);
    }
    ASSERT_EQ(rawValue(db, "access_token"), token.toStdString());
    {
        KeyValueStore store(db, log.sink());
        EXPECT_EQ(store.get(QStringLiteral("access_token")), token);
        // Reading alone has to rewrite the row, so the second get already reads the protected
        // form.
        EXPECT_THAT(rawValue(db, "access_token"), testing::StartsWith("sb1:"));
        EXPECT_EQ(store.get(QStringLiteral("access_token")), token);
    }
    // A rewritten row can leave its old bytes in unused pages or in the log, which rawValue would
    // not show, so the files are scanned whole.
    EXPECT_FALSE(bytesOnDisk(dir).contains("secret-token-4711"));
}

TEST_F(StoreTest, ValueSealedWithAnotherKeyReadsEmptyAndIsLogged)
{
    {
        KeyValueStore store(db, log.sink());
        store.set(QStringLiteral("access_token"), token);
    }
    // The new key has the right length, so the file itself looks intact and the mismatch shows
    // only when a value is unsealed.
    QByteArray otherKey(32, '\0');
    randombytes_buf(otherKey.data(), 32);
    QFile file(keyFile);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(otherKey);
    file.close();

    KeyValueStore store(db, log.sink());
    EXPECT_EQ(store.get(QStringLiteral("access_token")), QString());
    EXPECT_TRUE(log.mentions(QStringLiteral("cannot be unsealed")));
    // The next sign-in stores a token that this key can read.
    store.set(QStringLiteral("access_token"), QStringLiteral("fresh"));
    EXPECT_EQ(store.get(QStringLiteral("access_token")), QStringLiteral("fresh"));
}

TEST_F(StoreTest, DamagedKeyFileIsKeptAndNothingIsStoredInTheClear)
{
    {
        KeyValueStore store(db, log.sink());
        store.set(QStringLiteral("access_token"), token);
    }
    QFile file(keyFile);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // Five bytes instead of 32 make the key unusable: protected values are then neither stored nor
    // read, while plain ones such as the sound setting still work.
    file.write("short");
    file.close();

    KeyValueStore store(db, log.sink());
    store.set(QStringLiteral("access_token"), QStringLiteral("new-secret-token"));
    EXPECT_EQ(store.get(QStringLiteral("access_token")), QString());
    EXPECT_TRUE(log.mentions(QStringLiteral("damaged")));
    EXPECT_FALSE(bytesOnDisk(dir).contains("new-secret-token"));
    EXPECT_EQ(QFileInfo(keyFile).size(), 5); // left for the user, never replaced
    store.set(QStringLiteral("user_settings_sound"), QStringLiteral("0"));
    EXPECT_EQ(store.get(QStringLiteral("user_settings_sound")), QStringLiteral("0"));
}

struct UnusableFile {
    const char* name;
    std::function<void(const QString& path)> make;
    const char* logged;
};

// StoreTest already derives from testing::Test, so the parameter comes through WithParamInterface;
// TestWithParam would add a second Test base.
class UnusableStoreTest : public StoreTest, public testing::WithParamInterface<UnusableFile> { };

TEST_P(UnusableStoreTest, FallsBackToMemoryAndLeavesTheFileAlone)
{
    GetParam().make(db);
    // Taken before the store opens, so an altered database or a new file with content, such as a
    // key, would show in the comparison at the end. In the folder case both scans are empty, and
    // the exists check is what counts.
    const QByteArray before = bytesOnDisk(dir);

    KeyValueStore store(db, log.sink());
    EXPECT_FALSE(store.isPersistent());
    EXPECT_TRUE(log.mentions(QString::fromLatin1(GetParam().logged)))
        << log.lines.join(u'\n').toStdString();
    store.set(QStringLiteral("access_token"), token); // the run goes on with a working store
    EXPECT_EQ(store.get(QStringLiteral("access_token")), token);
    EXPECT_EQ(bytesOnDisk(dir), before);
    EXPECT_TRUE(QFileInfo::exists(db));
}

INSTANTIATE_TEST_SUITE_P(Faults, UnusableStoreTest,
    testing::Values(
        UnusableFile { "NewerSchema",
            [](const QString& path) {
                SQLite::Database raw(
                    path.toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
                raw.exec("CREATE TABLE kv (key TEXT PRIMARY KEY, value TEXT, extra INTEGER)");
                raw.exec("PRAGMA user_version = 7");
            },
            "newer version" },
        UnusableFile { "NotADatabase",
            [](const QString& path) {
                QFile file(path);
                file.open(QIODevice::WriteOnly);
                file.write(QByteArray(8192, 'x'));
            },
            "cannot be opened" },
        UnusableFile { "PathIsAFolder", [](const QString& path) { QDir().mkpath(path); },
            "cannot be opened" }),
    [](const auto& info) { return std::string(info.param.name); });

// A writer killed at an arbitrary moment leaves every value it reported as written, and the
// store opens cleanly afterwards.
TEST_F(StoreTest, WriterKilledMidWriteLeavesACommittedValue)
{
    int progress[2];
    ASSERT_EQ(::pipe(progress), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(progress[0]);
        // The child opens its own store after the fork, as SQLite connections must not be carried
        // across one. The loop has no end of its own: the kill stops it, or a failed write does,
        // and _exit then skips the test's cleanup in the child.
        KeyValueStore store(db, [](const QString&) {});
        for (int i = 1;; ++i) {
            store.set(QStringLiteral("counter"), QString::number(i));
            store.set(QStringLiteral("access_token"), QStringLiteral("token-%1").arg(i));
            if (::write(progress[1], &i, sizeof i) != sizeof i)
                ::_exit(1);
        }
    }
    ::close(progress[1]);
    int reported = 0;
    while (reported < 40) {
        int n = 0;
        ASSERT_EQ(::read(progress[0], &n, sizeof n), static_cast<ssize_t>(sizeof n))
            << "writer died";
        reported = n;
    }
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    int n = 0;
    // Reports still in the pipe are read too, so that `reported` is the last round the writer
    // announced. The read ends because the parent closed its own write end above.
    while (::read(progress[0], &n, sizeof n) == static_cast<ssize_t>(sizeof n))
        reported = n;
    ::close(progress[0]);

    KeyValueStore store(db, log.sink());
    ASSERT_TRUE(store.isPersistent()) << log.lines.join(u'\n').toStdString();
    bool ok = false;
    const int counter = store.get(QStringLiteral("counter")).toInt(&ok);
    ASSERT_TRUE(ok);
    EXPECT_GE(counter, reported);
    // If 57 was the last round reported, the writer may have stored counter 58 before it died, but
    // not 59. Since the counter is written before the token, the token is that of the counter or
    // of the round before.
    EXPECT_LE(counter, reported + 1);
    const QString last = store.get(QStringLiteral("access_token"));
    EXPECT_TRUE(last == QStringLiteral("token-%1").arg(counter)
        || last == QStringLiteral("token-%1").arg(counter - 1))
        << last.toStdString();
}

} // namespace
