// The README's pictures of the pages, from real games against the sandbox's bots, in English and
// in Hindi (names end in "-hindi"): a round result with every player's melds and the end of a
// Pool series. Runs only when RUMMY_RESULT_PICTURES names the folder to write to
// (scripts/result-pictures, and the scene checks with SCENE_CHECKS=1).
#include "registry/Constants.h"
#include "table/pages/ResultPage.h"
#include "table/pages/TotalPage.h"
#include "tests/support/SceneChecks.h"
#include "tests/table_pages/GamePlayFixture.h"

#include <QDir>

using namespace Qt::StringLiterals;

namespace {

class ResultPictures : public GamePlayFixture, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override
    {
        folder = qEnvironmentVariable("RUMMY_RESULT_PICTURES");
        if (folder.isEmpty())
            GTEST_SKIP() << "RUMMY_RESULT_PICTURES names no folder";
        GamePlayFixture::SetUp();
    }

    // One game at a new table in `lang`, to its first report or the series result.
    void play(const QString& lang, int type, int mode, std::int64_t deposit, bool series,
        const std::string& mobile)
    {
        feed.reset();
        scene.reset();
        player.reset();
        Constants::i18n().switchLang(lang);
        player = newPlayer(mobile, deposit);
        ASSERT_TRUE(player);
        scene = std::make_unique<PagesScene>(player->world());
        feed = std::make_unique<TableFeed>(*scene, player->world());
        seat(*player, type, mode);
        player->readies = series ? 1000 : 1; // a Points table waits on the sheet afterwards
        player->autoPlay = true;
        PlayClient& me = *player;
        ASSERT_TRUE(playUntil(
            { &me }, [&] { return series ? !me.result.empty() : !me.deals.empty(); }, 60000));
        scene->frames(10);
    }

    void save(const QString& name, bool hindi)
    {
        const QImage picture = scene->grab();
        if (sceneChecksWanted())
            checkScene(scene->engine->window(), name, hindi);
        ASSERT_FALSE(picture.isNull());
        EXPECT_TRUE(picture.save(QDir(folder).filePath(name)));
    }

    QString folder;
};

TEST_P(ResultPictures, RenderTheResultAndTotalPages)
{
    const QString lang = QString::fromUtf8(GetParam());
    const QString suffix = lang == u"en"_s ? u".png"_s : u"-"_s + lang + u".png"_s;
    play(lang, 1, 96 + 1, 100000, false, "919822007001");
    ASSERT_TRUE(scene->pages->resultPage->isOpen());
    save(u"result"_s + suffix, lang == u"hindi"_s);

    play(lang, 2, 256 + 96 + 1, 5000, true, "919822007002");
    scene->pages->resultPage->close();
    scene->pages->openPage(u"total"_s);
    save(u"total"_s + suffix, lang == u"hindi"_s);
}

INSTANTIATE_TEST_SUITE_P(Languages, ResultPictures, ::testing::Values("en", "hindi"),
    [](const auto& info) { return std::string(info.param); });

} // namespace
