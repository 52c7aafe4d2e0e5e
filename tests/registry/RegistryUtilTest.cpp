/*
 * Tests sound effects and remote pictures against a windowless engine, with a local recording
 * server in place of the picture host. Picture tests pass a URL and an image node to ImageUtils,
 * wait for the cache or the log to show the outcome, then check the node's picture URL, the cache
 * and the downloads. ImageUtils and the log are shared by all tests, so they are cleared or
 * compared with an earlier count before their state is relied on.
 */
#include "core/Config.h"
#include "core/util/SoundMgr.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "registry/Constants.h"
#include "tests/net/RecordingServer.h"
#include "tests/support/TempDir.h"
#include "tests/support/WaitUntil.h"
#include "ui/ImageUtils.h"

#include <QBuffer>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <gtest/gtest.h>

namespace {

class UtilitiesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Constants::init({ .dataDir = dir.path(), .host = {} });
        engine::EngineOptions options;
        options.showWindow = false;
        engine = std::make_unique<engine::Engine>(options);
        ImageUtils::Instance().clearRemote();
    }
    void TearDown() override
    {
        // The engine goes before the registry, the reverse of SetUp. Left to the member's
        // destructor, it would be destroyed only after Constants::shutdown().
        engine.reset();
        Constants::shutdown();
    }

    engine::Node makeImage(const QString& name)
    {
        QQmlComponent component(&engine->qml());
        component.setData("import QtQuick\nImage { width: 64; height: 64 }", QUrl());
        return engine::Node::create(component, engine->canvas(), name);
    }

    static QByteArray png()
    {
        QImage image(8, 8, QImage::Format_ARGB32);
        // A new QImage holds uninitialised pixels, so it is filled before it is encoded.
        image.fill(Qt::red);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        return bytes;
    }

    // Gives up at the time limit and returns nothing, so a test has to check its condition again
    // afterwards to notice a timeout.
    void waitFor(const std::function<bool()>& done) { waitUntil(done, 5000); }

    TempDir dir;
    std::unique_ptr<engine::Engine> engine;
};

TEST_F(UtilitiesTest, SoundEffectsFollowTheSoundSetting)
{
    auto& sounds = Constants::soundMgr();
    sounds.init();
    for (const char* name : SoundMgr::clipNames)
        EXPECT_TRUE(sounds.player().has(QString::fromLatin1(name))) << name;

    Constants::settings().updateSound(0);
    sounds.playSoundEffectEvent(QStringLiteral("sounds_ca"));
    EXPECT_EQ(sounds.played(), 0);

    Constants::settings().updateSound(1);
    sounds.playSoundEffectEvent(QStringLiteral("sounds_ca"));
    sounds.playSoundEffectEvent(QStringLiteral("no_such_clip"));
    // Of the three calls one counts: the first came with sound off and the last named a clip that
    // does not exist.
    EXPECT_EQ(sounds.played(), 1);
}

TEST_F(UtilitiesTest, APictureShownTwiceIsDownloadedOnce)
{
    RecordingServer server;
    server.setResponder([](const RecordedRequest&) { return CannedReply::json(png()); });
    const QString url = QString::fromLatin1(server.origin()) + QStringLiteral("/face/upload/7");
    auto& images = ImageUtils::Instance();
    // The counter runs on across tests, so only the difference from this value is checked.
    const int before = images.downloadsStarted();

    engine::Node first = makeImage(QStringLiteral("first"));
    images.SetAsyncImage(url, first);
    waitFor([&] { return images.isCached(url); });
    ASSERT_TRUE(images.isCached(url));
    EXPECT_TRUE(first.pictureUrl().toString().startsWith(u"image://remote/"));

    engine::Node second = makeImage(QStringLiteral("second"));
    images.SetAsyncImage(url, second);
    // There is no wait here: a cached picture has to be on the node by the time SetAsyncImage
    // returns.
    EXPECT_EQ(second.pictureUrl(), first.pictureUrl());
    EXPECT_EQ(images.downloadsStarted() - before, 1);
    EXPECT_EQ(server.requests().size(), 1);
}

TEST_F(UtilitiesTest, AFailedDownloadLeavesThePictureAndCachesNothing)
{
    RecordingServer server;
    server.setResponder([](const RecordedRequest&) { return CannedReply::json("missing", 404); });
    const QString url = QString::fromLatin1(server.origin()) + QStringLiteral("/face/upload/8");
    engine::Node image = makeImage(QStringLiteral("image"));
    image.setPicture(QStringLiteral("common"), QStringLiteral("coin"));
    const QUrl before = image.pictureUrl();

    // An earlier test's failure line would otherwise end the wait below at once.
    engine::Log::instance().clear();
    ImageUtils::Instance().SetAsyncImage(url, image);
    waitFor(
        [] { return engine::Log::instance().contains(QStringLiteral("picture download failed")); });
    // Shows that the failure came from the server's 404 and not from a request that was never
    // sent.
    ASSERT_EQ(server.requests().size(), 1);
    EXPECT_EQ(image.pictureUrl(), before);
    EXPECT_FALSE(ImageUtils::Instance().isCached(url));
}

TEST_F(UtilitiesTest, AnEndlessOrTricklingPictureIsRefusedInTime)
{
    // One reply never ends and has to hit the size limit of 4194304 bytes (4 * 1024 * 1024); the
    // other is a valid picture sent too slowly to finish before the deadline.
    const std::pair<CannedReply, const char*> cases[] = {
        { CannedReply::endlessJson(), "picture download failed: reply larger than 4194304 bytes" },
        { CannedReply::json(png()).trickled(20), "picture download failed: no complete reply" },
    };
    // The deadline is static, so it is set back at the end of the test. The loop uses only EXPECT
    // checks, which do not return early, so a failed check still reaches that line.
    ImageUtils::DownloadDeadlineMs = 300;
    int n = 0;
    for (const auto& [reply, line] : cases) {
        RecordingServer server;
        server.setResponder([reply = reply](const RecordedRequest&) { return reply; });
        // The counter is appended to the path, giving /face/upload/90 and /face/upload/91, so the
        // cases do not share a cache key.
        const QString url = QString::fromLatin1(server.origin()) + QStringLiteral("/face/upload/9")
            + QString::number(n++);
        engine::Node image = makeImage(QStringLiteral("image"));
        engine::Log::instance().clear();
        ImageUtils::Instance().SetAsyncImage(url, image);
        waitFor([&] { return engine::Log::instance().contains(QString::fromLatin1(line)); });
        EXPECT_TRUE(engine::Log::instance().contains(QString::fromLatin1(line))) << line;
        EXPECT_FALSE(ImageUtils::Instance().isCached(url));
    }
    ImageUtils::DownloadDeadlineMs = 20000;
}

TEST_F(UtilitiesTest, DefaultFacesAreDrawnLocallyWithoutADownload)
{
    auto& images = ImageUtils::Instance();
    const int before = images.downloadsStarted();
    engine::Node image = makeImage(QStringLiteral("image"));

    images.SetAsyncImage(ImageUtils::DefaultImagesURL() + QStringLiteral("/face_13.png"), image);

    // Checked without a wait: face_13 maps to the local picture f_3 within the call, and the
    // download count stays as it was.
    EXPECT_EQ(image.pictureUrl(), QUrl(QStringLiteral("image://faces/f_3")));
    EXPECT_EQ(images.downloadsStarted(), before);
}

} // namespace
