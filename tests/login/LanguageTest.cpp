/*
 * Switches the sign-in scene between English and Hindi and compares what is shown with the
 * language tables. Choosing another language stores it and reloads the scene, while confirming the
 * one in use or skipping just closes the page. Reloads are counted from the log, and the static
 * texts are gathered by walking the scene's items, once all pages have been built.
 */
#include "engine/Log.h"
#include "engine/store/KeyValueStore.h"
#include "engine/testing/Testing.h"
#include "registry/Constants.h"
#include "tests/login/LoginFixture.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickItem>
#include <QRegularExpression>

using namespace Qt::StringLiterals;
namespace et = engine::testing;

namespace {

const QString page = u"panelRoot/language"_s;

// Pairs an item's text key with the text on screen, so that a mismatch can be reported by its key.
struct StaticText {
    QString key;
    QString shown;
};

// Walks the item tree depth first. An item without a textId adds nothing, but its children are
// still visited.
void collect(QQuickItem* item, std::vector<StaticText>& out)
{
    const QString key = item->property("textId").toString();
    if (!key.isEmpty())
        out.push_back({ key, engine::Node(item).text() });
    for (QQuickItem* child : item->childItems())
        collect(child, out);
}

QJsonObject table(const QString& lang)
{
    QFile file(u":/assets/i18n/%1.json"_s.arg(lang));
    // EXPECT and not ASSERT, because ASSERT cannot be used in a function that returns a value. If
    // the file is missing the table is empty and the comparisons fail too.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return QJsonDocument::fromJson(file.readAll()).object();
}

class LanguageTest : public LoginFixture {
protected:
    std::vector<StaticText> staticTexts() const
    {
        std::vector<StaticText> texts;
        collect(engine->sceneRoot().item(), texts);
        return texts;
    }
    bool marked(const QString& lang) const
    {
        return node(page + u"/bg/"_s + lang + u"/tottle/check"_s).isVisible();
    }
    // The log is cleared in SetUp, which then loads the scene once, so a test starts at 1 and each
    // reload adds one.
    int sceneLoads() const
    {
        return int(engine::Log::instance().lines().filter(u"load scene login"_s).size());
    }
    // Picks a language and confirms; a switch reloads the scene at the next frame.
    void choose(const QString& lang)
    {
        click(u"Button_language"_s);
        EXPECT_TRUE(node(page).isVisible());
        click(page + u"/bg/"_s + lang + u"/tottle"_s);
        // The tap alone moves the mark; the language changes only with the confirmation below.
        EXPECT_TRUE(marked(lang));
        click(page + u"/bg/select"_s);
        et::stepFrames(1);
    }
};

TEST_F(LanguageTest, HindiReloadsTheSceneFullyInHindiAndEnglishBringsItBack)
{
    click(u"Button_language"_s);
    EXPECT_TRUE(marked(u"en"_s)); // the language in use
    EXPECT_FALSE(marked(u"hindi"_s));
    click(page + u"/bg/default"_s);
    choose(u"hindi"_s);
    EXPECT_EQ(sceneLoads(), 2);
    EXPECT_EQ(Constants::i18n().lang(), u"hindi"_s);
    EXPECT_EQ(Constants::store().get(u"user_settings_lang"_s), u"hindi"_s);
    EXPECT_EQ(Constants::store().get(u"lang_setted"_s), u"HASSET"_s);

    // Every static text is the Hindi table's; only the name "English" and "OTP" stay Latin.
    const QJsonObject hindi = table(u"hindi"_s);
    const QRegularExpression latin(u"[A-Za-z]"_s);
    // Pages not opened yet may not exist, and their texts would be missing from the walk.
    buildAllPages();
    const auto texts = staticTexts();
    EXPECT_GT(texts.size(), 30u);
    for (const StaticText& t : texts) {
        EXPECT_FALSE(t.shown.isEmpty()) << t.key.toStdString();
        EXPECT_EQ(t.shown, hindi.value(t.key).toString()) << t.key.toStdString();
        if (t.key != u"text_English"_s) {
            // Works on a copy, because remove() changes the string it is called on.
            EXPECT_FALSE(QString(t.shown).remove(u"OTP"_s).contains(latin)) << t.key.toStdString();
        }
    }
    EXPECT_EQ(node(u"version"_s).text(), hindi.value(u"text_Version"_s).toString() + u"11"_s);
    EXPECT_EQ(node(u"panelRoot/panle_join/Button_send/Text"_s).text(),
        hindi.value(u"text_Send_OTP"_s).toString());

    // The page opens on the language in use; English switches back.
    click(u"Button_language"_s);
    EXPECT_TRUE(marked(u"hindi"_s));
    EXPECT_FALSE(marked(u"en"_s));
    click(page + u"/bg/default"_s);
    choose(u"en"_s);
    EXPECT_EQ(sceneLoads(), 3);
    EXPECT_EQ(Constants::store().get(u"user_settings_lang"_s), u"en"_s);
    const QJsonObject en = table(u"en"_s);
    // The reload made a new scene, so its pages have to be built again.
    buildAllPages();
    for (const StaticText& t : staticTexts())
        EXPECT_EQ(t.shown, en.value(t.key).toString()) << t.key.toStdString();
}

TEST_F(LanguageTest, TheLanguageInUseOrSkipOnlyClosesThePage)
{
    choose(u"en"_s);
    EXPECT_FALSE(node(page).isVisible());
    EXPECT_TRUE(node(u"panelRoot/panle_login"_s).isVisible());
    EXPECT_EQ(Constants::store().get(u"lang_setted"_s), u"HASSET"_s);

    // Cleared so that the check below shows that skipping writes the mark again.
    Constants::store().set(u"lang_setted"_s, QString());
    click(u"Button_language"_s);
    // Hindi is tapped but never confirmed, so the language must stay English and the scene must
    // not reload.
    click(page + u"/bg/hindi/tottle"_s);
    click(page + u"/bg/default"_s);
    et::stepFrames(1);
    EXPECT_FALSE(node(page).isVisible());
    EXPECT_EQ(Constants::store().get(u"lang_setted"_s), u"HASSET"_s);
    EXPECT_EQ(sceneLoads(), 1);
    EXPECT_EQ(Constants::i18n().lang(), u"en"_s);
}

} // namespace
