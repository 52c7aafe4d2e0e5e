#include "tests/login/LoginFixture.h"

#include "core/Config.h"
#include "core/Constants.h"
#include "core/SceneSetup.h"
#include "core/host/DesktopHost.h"
#include "engine/Log.h"
#include "engine/testing/Testing.h"
#include "login/LoginScene.h"
#include "sandbox/Accounts.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <ostream>

using namespace Qt::StringLiterals;
namespace et = engine::testing;

void PrintTo(const AnalyticsEvent& event, std::ostream* out)
{
    *out << event.kind.toStdString() << ' ' << event.name.toStdString() << " '"
         << event.data.toStdString() << '\'';
}

void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

void LoginFixture::SetUp()
{
    engine::Log::instance().clear();
    engine::Log::instance().setEcho(false);

    SandboxSettings settings;
    settings.port = 0;
    settings.db = backendDir.file(u"sandbox.db"_s);
    settings.reset = true;
    settings.pin = QString::fromLatin1(pin);
    sandbox = std::make_unique<Sandbox>(settings);
    sandbox->start();

    Config::baseUrl = sandbox->origin().toStdString() + "/api";
    Config::accessToken.clear();
    Config::country = "india";
    Config::region = "Maharashtra";
    Config::otpTimer = 0;
    Config::register_ = false;
    ConstantsSetup setup;
    setup.dataDir = dataDir.path();
    Constants::init(setup);
    Constants::i18n().Init(QString::fromStdString(Config::lang));
    Constants::currentType = 2;

    engine = std::make_unique<engine::Engine>();
    registerScreen<LoginScene>(*engine, u"login"_s);
    loadLogin();
}

void LoginFixture::TearDown()
{
    engine.reset();
    Constants::shutdown();
    sandbox.reset();
    Config::otpTimer = 0;
    Config::register_ = false;
    Config::accessToken.clear();
}

void LoginFixture::loadLogin()
{
    engine->loadScene(u"login"_s);
    et::stepFrames(1);
    ASSERT_EQ(engine->sceneName(), u"login"_s);
    ASSERT_NE(dynamic_cast<LoginScene*>(engine->controller()), nullptr);
}

bool LoginFixture::waitFor(const std::function<bool()>& done)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 10000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        if (done())
            return true;
        et::stepFrames(1, frameDt);
    }
    return done();
}

void LoginFixture::settle()
{
    for (int i = 0; i < 10; ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        et::stepFrames(1, frameDt);
    }
}

void LoginFixture::stepUntil(float remaining)
{
    while (Config::otpTimer > remaining)
        et::stepFrames(1, frameDt);
    EXPECT_EQ(Config::otpTimer, remaining);
}

QStringList LoginFixture::messages() const
{
    QStringList texts;
    const engine::Node layer = engine->sceneRoot().find(u"MessageUI"_s);
    for (const engine::Node& box : layer.children())
        if (box.name() == u"MessageBox"_s && box.isVisible())
            texts.append(box.child(u"content"_s).text());
    return texts;
}

QString LoginFixture::nextMessage()
{
    if (!waitFor([this] { return !messages().isEmpty(); }))
        return u"(no message)"_s;
    const QString newest = messages().constLast();
    confirmMessages();
    return newest;
}

void LoginFixture::confirmMessages()
{
    const engine::Node layer = engine->sceneRoot().find(u"MessageUI"_s);
    std::vector<engine::Node> boxes = layer.children();
    for (auto it = boxes.rbegin(); it != boxes.rend(); ++it)
        if (it->name() == u"MessageBox"_s)
            et::click(it->child(u"confirm"_s));
    et::stepFrames(1, frameDt);
}

void LoginFixture::type(const QString& path, const QString& value)
{
    engine::Node field = node(path);
    field.setText(QString());
    et::typeText(field, value);
}

void LoginFixture::click(const QString& path)
{
    et::click(path);
}

engine::Node LoginFixture::node(const QString& path) const
{
    return et::node(path);
}

QString LoginFixture::text(const QString& key)
{
    return Constants::i18n().text(key);
}

void LoginFixture::addPlayer(const std::string& mobileNo, const std::string& password)
{
    sandbox->accounts().create(mobileNo, password, "test");
}

bool LoginFixture::hasPlayer(const std::string& mobileNo)
{
    return sandbox->accounts().findByMobile(mobileNo).has_value();
}

std::vector<AnalyticsEvent> LoginFixture::analytics() const
{
    std::vector<AnalyticsEvent> events;
    QFile file(QDir(dataDir.path()).filePath(DesktopHost::analyticsFileName()));
    if (!file.open(QIODevice::ReadOnly))
        return events;
    while (!file.atEnd()) {
        const QJsonObject line = QJsonDocument::fromJson(file.readLine()).object();
        events.push_back({ line.value(u"kind"_s).toString(), line.value(u"name"_s).toString(),
            line.value(u"data"_s).toString() });
    }
    return events;
}
