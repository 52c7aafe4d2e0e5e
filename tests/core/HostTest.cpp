/*
 * Exercises a DesktopHost, mostly through Native, and observes each way its effects come out. The
 * fixture gives the host a temporary data folder and two callbacks that collect log lines and
 * opened addresses. Answers travel through the AndroidHelper onto the event bus, where listen()
 * turns them into text. Answers to a photo or referrer request arrive only while the event loop
 * runs, so those tests have to pump it before they compare.
 */
#include "core/events/EventBus.h"
#include "core/host/AndroidHelper.h"
#include "core/host/DesktopHost.h"
#include "core/host/Native.h"
#include "tests/support/TempDir.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSysInfo>
#include <gmock/gmock.h>

namespace {

class HostTest : public testing::Test {
protected:
    TempDir dir;
    EventBus bus;
    // Built from the bus, so the bus must stay declared before it.
    AndroidHelper helper { bus };
    QStringList log;
    QList<QUrl> opened;
    QStringList received; // "event=arg" as posted on the bus

    // Takes the settings by value, so setting the folder leaves the caller's copy alone. The
    // callbacks capture the fixture, so the host must not outlive it.
    std::unique_ptr<DesktopHost> makeHost(DesktopHostSettings settings)
    {
        settings.dataFolder = dir.path();
        return std::make_unique<DesktopHost>(
            settings, helper, [this](const QString& line) { log << line; },
            [this](const QUrl& url) { opened << url; });
    }

    void listen(const QString& event)
    {
        bus.Register(
            event, EventListener(this, event.toStdString(), [this, event](const std::any& arg) {
                // The cast accepts only a QString payload; any other type would throw out of the
                // post.
                received << event + u'=' + std::any_cast<QString>(arg);
            }));
    }

    // Runs the event loop until `count` answers arrived or a second has passed.
    void waitForAnswers(qsizetype count)
    {
        // The limit keeps a missing answer from hanging the test. Running out of time is not
        // reported here; the caller's comparison of received shows it.
        const QDeadlineTimer deadline(1000);
        while (received.size() < count && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }

    // Joins the log with the contents of the files directly in the data folder, so one search
    // covers both outputs.
    QByteArray everythingWritten()
    {
        QByteArray all = log.join(u'\n').toUtf8();
        for (const QString& name : QDir(dir.path()).entryList(QDir::Files)) {
            QFile file(dir.file(name));
            if (file.open(QIODevice::ReadOnly))
                all += file.readAll();
        }
        return all;
    }
};

TEST_F(HostTest, AndroidHelperPostsTheHostEventWithItsTextArgument)
{
    listen(QStringLiteral("GetInstallReferrerSuccess"));
    helper.onHostEvent(QStringLiteral("GetInstallReferrerSuccess"), QStringLiteral("utm_source=x"));
    helper.onHostEvent(QStringLiteral("GPayResponse"), QStringLiteral("{}")); // nobody listens
    EXPECT_EQ(received, QStringList { QStringLiteral("GetInstallReferrerSuccess=utm_source=x") });
}

TEST_F(HostTest, AnalyticsEventsAreAppendedAsJsonLines)
{
    auto host = makeHost({});
    Native native(*host);
    // The data is not valid JSON, so it has to be stored as a plain string and come back
    // unchanged.
    native.googleEvent(QStringLiteral("login"), QStringLiteral("{ type = modify }"));
    native.facebookEvent(QStringLiteral("login_success"));

    QFile file(dir.file(DesktopHost::analyticsFileName()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    ASSERT_EQ(lines.size(), 3); // two lines and the final newline
    const QJsonObject google = QJsonDocument::fromJson(lines[0]).object();
    EXPECT_EQ(google.value(QStringLiteral("kind")).toString(), QStringLiteral("google"));
    EXPECT_EQ(google.value(QStringLiteral("name")).toString(), QStringLiteral("login"));
    EXPECT_EQ(google.value(QStringLiteral("data")).toString(), QStringLiteral("{ type = modify }"));
    EXPECT_TRUE(
        QDateTime::fromString(google.value(QStringLiteral("ts")).toString(), Qt::ISODateWithMs)
            .isValid());
    const QJsonObject facebook = QJsonDocument::fromJson(lines[1]).object();
    EXPECT_EQ(facebook.value(QStringLiteral("kind")).toString(), QStringLiteral("facebook"));
    EXPECT_EQ(facebook.value(QStringLiteral("name")).toString(), QStringLiteral("login_success"));
    // isNull() is false for an absent member, so "data" must be present and null when the event
    // carries none.
    EXPECT_TRUE(facebook.value(QStringLiteral("data")).isNull());
}

TEST_F(HostTest, PhotoAndReferrerAreAnsweredAfterTheCallReturns)
{
    listen(QStringLiteral("uploadImageSuccess"));
    listen(QStringLiteral("GetInstallReferrerSuccess"));
    DesktopHostSettings settings;
    settings.photoUrl = QStringLiteral("http://127.0.0.1/face/7.png");
    settings.referrer = QStringLiteral("utm_source=desk");
    auto host = makeHost(settings);
    Native native(*host);
    // Neither request may answer inside the call: received is still empty until the event loop
    // runs.
    native.takePhoto(1, 600, 600, 128, 128, 38400);
    native.getfre();
    EXPECT_TRUE(received.isEmpty());
    waitForAnswers(2);
    // The list comparison also fixes the order: the photo was asked for first and is answered
    // first.
    EXPECT_EQ(received,
        (QStringList { QStringLiteral("uploadImageSuccess=http://127.0.0.1/face/7.png"),
            QStringLiteral("GetInstallReferrerSuccess=utm_source=desk") }));
}

TEST_F(HostTest, WithoutAConfiguredPictureAPhotoIsNotAnswered)
{
    listen(QStringLiteral("uploadImageSuccess"));
    auto host = makeHost({});
    Native(*host).takePhoto(0, 600, 600, 128, 128, 38400);
    // Gives a deferred answer the chance to arrive; without this the check below would pass in any
    // case.
    QCoreApplication::processEvents();
    EXPECT_TRUE(received.isEmpty());
}

TEST_F(HostTest, ChannelDeviceAndSupportChatComeFromSettingsAndTheSystem)
{
    DesktopHostSettings settings;
    settings.channel = QStringLiteral("desk01");
    settings.supportUrl = QStringLiteral("https://support.example/chat");
    auto host = makeHost(settings);
    Native native(*host);
    EXPECT_EQ(native.getPackageChanel(), QStringLiteral("desk01"));
    // With no description configured, the answer is a JSON object about the real system.
    const QJsonObject device
        = QJsonDocument::fromJson(native.checkIsRunningInEmulator().toUtf8()).object();
    EXPECT_EQ(device.value(QStringLiteral("cpu")).toString(), QSysInfo::currentCpuArchitecture());
    settings.deviceDescription = QStringLiteral("Pixel 7");
    // A configured description is returned as it stands, not wrapped in JSON. This needs a second
    // host, while native still talks to the first one.
    EXPECT_EQ(makeHost(settings)->emulator(), QStringLiteral("Pixel 7"));
    native.showConversations();
    EXPECT_EQ(opened, QList<QUrl> { QUrl(QStringLiteral("https://support.example/chat")) });
    native.vibrate(300);
    // The request is visible as a log line, with the duration in milliseconds.
    EXPECT_THAT(log.join(u'\n').toStdString(), testing::HasSubstr("vibrate 300 ms"));
    EXPECT_TRUE(native.getApps().empty());
}

TEST_F(HostTest, TheAccessTokenIsNeverLoggedOrWritten)
{
    auto host = makeHost({});
    Native native(*host);
    // The token is set first, so that the calls after it, which may log or write, would reveal it
    // if they included it.
    native.updateAccessToken(QStringLiteral("tok-secret-99"));
    native.googleEvent(QStringLiteral("login"), QStringLiteral("{ type = modify }"));
    native.showConversations(QJsonObject { { QStringLiteral("tags"), QStringLiteral("x") } });
    EXPECT_FALSE(everythingWritten().contains("tok-secret-99"));
}

} // namespace
