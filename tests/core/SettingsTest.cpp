/*
 * Checks how Settings turns stored text into numeric flags, which defaults apply when the text is
 * absent or unusable, and that updates reach the store. A table of stored values covers sound and
 * vibration, and the other tests cover the practice hint and a round trip through a reopened file.
 */
#include "core/Settings.h"

#include "engine/store/KeyValueStore.h"
#include "tests/support/TempDir.h"

#include <gmock/gmock.h>

namespace {

// A null pointer leaves the key unset and "" stores an empty text; both are expected to load as 1.
struct StoredFlags {
    const char* name;
    const char* sound; // nullptr: nothing stored
    const char* vibration;
    int expectedSound;
    int expectedVibration;
};

class SettingsTest : public testing::TestWithParam<StoredFlags> {
protected:
    TempDir dir;
    engine::KeyValueStore store { dir.file(QStringLiteral("store.db")), [](const QString&) {} };
};

TEST_P(SettingsTest, LoadsStoredFlags)
{
    const StoredFlags& row = GetParam();
    if (row.sound)
        store.set(QStringLiteral("user_settings_sound"), QString::fromLatin1(row.sound));
    if (row.vibration)
        store.set(QStringLiteral("user_settings_vibration"), QString::fromLatin1(row.vibration));
    Settings settings(store);
    // 42 is no expected result, so a flag that loadSettings() left untouched would show up.
    settings.sound = 42;
    settings.vibration = 42;
    settings.loadSettings();
    EXPECT_EQ(settings.sound, row.expectedSound);
    EXPECT_EQ(settings.vibration, row.expectedVibration);
}

// "loud" is no number and gives the default 1, while "7" is kept as 7 and not reduced to 1.
INSTANTIATE_TEST_SUITE_P(Values, SettingsTest,
    testing::Values(StoredFlags { "NothingStored", nullptr, nullptr, 1, 1 },
        StoredFlags { "EmptyMeansOn", "", "", 1, 1 }, StoredFlags { "Off", "0", "0", 0, 0 },
        StoredFlags { "Mixed", "0", "1", 0, 1 }, StoredFlags { "NotANumber", "loud", "7", 1, 7 }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SettingsPracticeHintTest, IsOffUnlessStoredOn)
{
    TempDir dir;
    engine::KeyValueStore store(dir.file(QStringLiteral("store.db")), [](const QString&) {});
    Settings settings(store);
    settings.loadSettings();
    EXPECT_EQ(settings.practiceHint, 0) << "off when nothing is stored";
    store.set(QStringLiteral("user_settings_hint"), QStringLiteral("bright"));
    settings.loadSettings();
    EXPECT_EQ(settings.practiceHint, 0) << "off when the stored value is no number";
    settings.updatePracticeHint(1);
    EXPECT_EQ(store.get(QStringLiteral("user_settings_hint")), QStringLiteral("1"));
    // A second object can know the 1 only from the store.
    Settings again(store);
    again.loadSettings();
    EXPECT_EQ(again.practiceHint, 1);
}

TEST(SettingsRoundTripTest, UpdatesAreStoredAndReadBack)
{
    TempDir dir;
    const QString path = dir.file(QStringLiteral("store.db"));
    {
        // The inner scope destroys this store before the same file is opened again, so the values
        // below come from the file.
        engine::KeyValueStore store(path, [](const QString&) {});
        Settings settings(store);
        settings.updateSound(0);
        settings.updateVibration(0);
        settings.updateLang(QStringLiteral("hindi"));
        EXPECT_EQ(settings.sound, 0);
        EXPECT_EQ(store.get(QStringLiteral("user_settings_sound")), QStringLiteral("0"));
    }
    engine::KeyValueStore store(path, [](const QString&) {});
    Settings settings(store);
    settings.loadSettings();
    EXPECT_EQ(settings.sound, 0);
    EXPECT_EQ(settings.vibration, 0);
    EXPECT_EQ(store.get(QStringLiteral("user_settings_lang")), QStringLiteral("hindi"));
}

} // namespace
