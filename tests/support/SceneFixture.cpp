/*
 * Runs a real scene against a local backend inside a test and reads back what the player would
 * see. Once a derived fixture has started the backend and built the engine, waitFor and settle
 * alternate events with frames, so that what arrives can show in the scene. The box helpers share
 * the "MessageUI" layer, whose children stand oldest first, and need the engine alive.
 */
#include "tests/support/SceneFixture.h"

#include "core/Config.h"
#include "core/host/DesktopHost.h"
#include "engine/testing/Testing.h"
#include "registry/Constants.h"
#include "tests/support/WaitUntil.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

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

SandboxSettings SceneFixture::backendSettings() const
{
    SandboxSettings settings;
    settings.port = 0;
    settings.db = backendDir.file(u"sandbox.db"_s);
    settings.reset = true;
    return settings;
}

// Objects given to deleteLater() are freed by hand, as no event loop runs here, and the static
// access token is cleared because it would outlive the fixture and sign the next test in.
void SceneFixture::TearDown()
{
    engine.reset();
    Constants::shutdown();
    sandbox.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Config::accessToken.clear();
}

bool SceneFixture::startBackend(const SandboxSettings& settings)
{
    sandbox = std::make_unique<Sandbox>(settings);
    if (sandbox->start() == 0)
        return false;
    // Set only after start() has succeeded: backendSettings asks for port 0, so the real address
    // is not known earlier.
    Config::baseUrl = sandbox->origin().toStdString() + "/api";
    return true;
}

bool SceneFixture::waitFor(const std::function<bool()>& done, int ms)
{
    // Goes through the virtual waitForEvents, so a derived fixture's override takes effect in
    // every wait.
    return waitUntilFrames(done, ms, { .frameDt = frameDt, .serve = [this] { waitForEvents(); } });
}

void SceneFixture::waitForEvents()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

void SceneFixture::settle()
{
    // Ten rounds, each taking events for at most 5 ms before its frame; the default frameDt moves
    // the scene on by 10/60 s. No condition is checked, so a test that depends on a reply needs
    // waitFor.
    for (int i = 0; i < 10; ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        et::stepFrames(1, frameDt);
    }
}

QStringList SceneFixture::messages(const QString& kind) const
{
    QStringList texts;
    const engine::Node layer = engine->sceneRoot().find(u"MessageUI"_s);
    for (const engine::Node& box : layer.children())
        if (box.name() == kind && box.isVisible())
            texts.append(box.child(u"content"_s).text());
    return texts;
}

bool SceneFixture::questionOpen() const
{
    return !messages(u"QuestionBox"_s).isEmpty();
}

void SceneFixture::answerQuestion(bool yes)
{
    const engine::Node layer = engine->sceneRoot().find(u"MessageUI"_s);
    std::vector<engine::Node> boxes = layer.children();
    // Backwards, to meet the newest box first; only that one is answered, and older questions stay
    // open. With none open, just the frame is stepped.
    for (auto it = boxes.rbegin(); it != boxes.rend(); ++it)
        if (it->name() == u"QuestionBox"_s && it->isVisible()) {
            et::click(it->child(yes ? u"yes"_s : u"no"_s));
            break;
        }
    et::stepFrames(1, frameDt);
}

QStringList SceneFixture::toasts() const
{
    QStringList texts;
    const engine::Node layer = engine->sceneRoot().find(u"MessageUI"_s);
    for (const engine::Node& box : layer.children())
        if (box.name() == u"box_toast"_s && box.isVisible())
            texts.append(box.child(u"text_msg"_s).text());
    return texts;
}

QString SceneFixture::nextMessage()
{
    if (!waitFor([this] { return !messages().isEmpty(); }))
        return u"(no message)"_s;
    // Read before the confirm taps, after which the boxes may be gone.
    const QString newest = messages().constLast();
    confirmMessages();
    return newest;
}

void SceneFixture::confirmMessages()
{
    const engine::Node layer = engine->sceneRoot().find(u"MessageUI"_s);
    std::vector<engine::Node> boxes = layer.children();
    for (auto it = boxes.rbegin(); it != boxes.rend(); ++it)
        if (it->name() == u"MessageBox"_s && it->isVisible())
            et::click(it->child(u"confirm"_s));
    et::stepFrames(1, frameDt);
}

void SceneFixture::type(const QString& path, const QString& value)
{
    engine::Node field = node(path);
    field.setText(QString());
    et::typeText(field, value);
}

engine::Node SceneFixture::node(const QString& path) const
{
    return et::node(path);
}

QString SceneFixture::text(const QString& key)
{
    return Constants::i18n().text(key);
}

std::vector<AnalyticsEvent> SceneFixture::analytics() const
{
    std::vector<AnalyticsEvent> events;
    QFile file(QDir(dataDir.path()).filePath(DesktopHost::analyticsFileName()));
    // A file that cannot be opened gives an empty list, the same result as no events.
    if (!file.open(QIODevice::ReadOnly))
        return events;
    while (!file.atEnd()) {
        const QJsonObject line = QJsonDocument::fromJson(file.readLine()).object();
        events.push_back({ line.value(u"kind"_s).toString(), line.value(u"name"_s).toString(),
            line.value(u"data"_s).toString() });
    }
    return events;
}
