/*
 * Checks how the language is chosen, loaded, stored and looked up. Init() takes the stored
 * language or else the given default, and switchLang() replaces it and stores the new choice.
 * Lookups then go to the loaded table alone, and an absent key differs from an empty text. The
 * fixture puts small tables in a temporary folder, so tests can remove or break them; the last
 * test reads the app's own resources instead.
 */
#include "core/i18n/I18N.h"

#include "engine/store/KeyValueStore.h"
#include "tests/support/TempDir.h"

#include <QDir>
#include <QFile>
#include <gmock/gmock.h>

using I18n::I18N;

namespace {

const QString langKey = QStringLiteral("user_settings_lang");

// A failed ASSERT leaves only this helper, not the test that called it.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Small tables in a folder of their own, so that a language can be missing or broken.
class I18NTest : public testing::Test {
protected:
    TempDir dir;
    QStringList log;
    // The store takes its path from dir and its callback writes to log, so both must be declared
    // before it.
    engine::KeyValueStore store { dir.file(QStringLiteral("store.db")),
        [this](const QString& line) { log << line; } };
    QString root = dir.file(QStringLiteral("i18n"));

    void SetUp() override
    {
        // Opening a file for writing does not create its folder, so the folder has to exist first.
        QDir().mkpath(root);
        // Two of these keys are missing from the Hindi table, which lets a test see which table is
        // loaded.
        writeFile(root + QStringLiteral("/en.json"),
            R"({"text_Send_OTP": "Send OTP", "text_only_en": "English only", "text_blank": ""})");
        writeFile(root + QStringLiteral("/hindi.json"), R"({"text_Send_OTP": "OTP भेजें"})");
    }

    I18N make()
    {
        return I18N(store, root, [this](const QString& line) { log << line; });
    }
};

TEST_F(I18NTest, FirstStartStoresTheDefaultLanguage)
{
    I18N i18n = make();
    EXPECT_EQ(i18n.GetLocalizedText(QStringLiteral("text_Send_OTP")), std::nullopt); // before Init
    i18n.Init(QStringLiteral("en"));
    // Nothing was stored before, so Init() has written the default back.
    EXPECT_EQ(store.get(langKey), QStringLiteral("en"));
    EXPECT_EQ(i18n.lang(), QStringLiteral("en"));
    EXPECT_EQ(i18n.GetLocalizedText(QStringLiteral("text_Send_OTP")), QStringLiteral("Send OTP"));
    EXPECT_EQ(i18n.GetLocalizedText(QStringLiteral("text_blank")), QString()); // present, empty
    EXPECT_EQ(i18n.GetLocalizedText(QStringLiteral("text_absent")), std::nullopt);
}

TEST_F(I18NTest, StoredLanguageWinsOverTheDefault)
{
    // Stored before Init(), so the default passed there must neither be used nor overwrite this
    // value.
    store.set(langKey, QStringLiteral("hindi"));
    I18N i18n = make();
    i18n.Init(QStringLiteral("en"));
    EXPECT_EQ(i18n.lang(), QStringLiteral("hindi"));
    EXPECT_EQ(i18n.GetLocalizedText(QStringLiteral("text_Send_OTP")), QStringLiteral("OTP भेजें"));
    EXPECT_EQ(store.get(langKey), QStringLiteral("hindi"));
}

TEST_F(I18NTest, SwitchLoadsStoresAndCallsBackAndAKeyOfTheOtherTableIsNone)
{
    I18N i18n = make();
    i18n.Init(QStringLiteral("en"));
    EXPECT_TRUE(i18n.GetLocalizedText(QStringLiteral("text_only_en")).has_value());
    int calls = 0;
    i18n.switchLang(QStringLiteral("hindi"), [&] { ++calls; });
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(i18n.lang(), QStringLiteral("hindi"));
    EXPECT_EQ(store.get(langKey), QStringLiteral("hindi"));
    // A key missing from the new table does not fall back to English. text() turns the same miss
    // into an empty string.
    EXPECT_EQ(i18n.GetLocalizedText(QStringLiteral("text_only_en")), std::nullopt);
    EXPECT_EQ(i18n.text(QStringLiteral("text_only_en")), QString());
}

TEST_F(I18NTest, SwitchToAMissingTableChangesNothing)
{
    // Takes away the table written by SetUp(), so that the switch has nothing to load.
    QFile::remove(root + QStringLiteral("/hindi.json"));
    I18N i18n = make();
    i18n.Init(QStringLiteral("en"));
    bool called = false;
    i18n.switchLang(QStringLiteral("hindi"), [&] { called = true; });
    // A failed load must come before any change: callback, language, stored value and loaded table
    // all stay as they were.
    EXPECT_FALSE(called);
    EXPECT_EQ(i18n.lang(), QStringLiteral("en"));
    EXPECT_EQ(store.get(langKey), QStringLiteral("en"));
    EXPECT_EQ(i18n.GetLocalizedText(QStringLiteral("text_Send_OTP")), QStringLiteral("Send OTP"));
    EXPECT_THAT(log.join(u'\n').toStdString(), testing::HasSubstr("hindi.json cannot be read"));
}

// One faulty start: the language already in the store, the content of hindi.json and a part of the
// expected log line.
struct BadStart {
    const char* name;
    const char* storedLang;
    QByteArray hindiTable;
    const char* logged;
};

class I18NBadStartTest : public I18NTest, public testing::WithParamInterface<BadStart> { };

TEST_P(I18NBadStartTest, LeavesNoTableAndLogs)
{
    writeFile(root + QStringLiteral("/hindi.json"), GetParam().hindiTable);
    store.set(langKey, QString::fromLatin1(GetParam().storedLang));
    I18N i18n = make();
    i18n.Init(QStringLiteral("en"));
    // The English table is intact and has this key, yet Init() does not fall back to it.
    EXPECT_EQ(i18n.GetLocalizedText(QStringLiteral("text_Send_OTP")), std::nullopt);
    EXPECT_THAT(log.join(u'\n').toStdString(), testing::HasSubstr(GetParam().logged));
}

// The first three rows break hindi.json itself; the byte 0xff can never occur in UTF-8. In the
// last row the table parses, but the stored name is not a known language.
INSTANTIATE_TEST_SUITE_P(Faults, I18NBadStartTest,
    testing::Values(
        BadStart { "BrokenJson", "hindi", R"({"text_Send_OTP": )", "not a JSON object" },
        BadStart { "NotAnObject", "hindi", R"(["text_Send_OTP"])", "not a JSON object" },
        BadStart { "InvalidUtf8", "hindi", "{\"text_Send_OTP\": \"\xff\"}", "not a JSON object" },
        BadStart { "UnknownLanguage", "../../etc/passwd", "{}", "unknown language" }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(I18NTest, NonTextMembersAreSkipped)
{
    // Replaces the table from SetUp(). The number is left out and logged, while the text beside it
    // still loads.
    writeFile(root + QStringLiteral("/en.json"), R"({"text_a": "A", "text_n": 5})");
    I18N i18n = make();
    i18n.Init(QStringLiteral("en"));
    EXPECT_EQ(i18n.GetLocalizedText(QStringLiteral("text_a")), QStringLiteral("A"));
    EXPECT_EQ(i18n.GetLocalizedText(QStringLiteral("text_n")), std::nullopt);
    EXPECT_THAT(log.join(u'\n').toStdString(), testing::HasSubstr("\"text_n\" is not a text"));
}

TEST_F(I18NTest, ReadsTheAppResourcesByDefault)
{
    I18N i18n(store);
    i18n.Init(QStringLiteral("en"));
    EXPECT_EQ(i18n.GetLocalizedText(QStringLiteral("text_Send_OTP")), QStringLiteral("Send OTP"));
    i18n.switchLang(QStringLiteral("hindi"));
    // The fixture's Hindi table says "OTP भेजें", so this different wording shows that the
    // resources were read.
    EXPECT_EQ(i18n.GetLocalizedText(QStringLiteral("text_Send_OTP")), QStringLiteral("ओटीपी भेजें"));
}

} // namespace
