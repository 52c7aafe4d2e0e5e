// The rummy app: options, the data folder, the debug log, the registry and the engine, then the
// start-up scene.
#include "app/AppIcon.h"
#include "app/AppOptions.h"
#include "app/GameControl.h"
#include "app/RecordReplay.h"
#include "app/ReviewCommand.h"
#include "app/Scenes.h"
#include "app/Screenshot.h"
#include "autoplay/AutoPlayer.h"
#include "control/ControlSession.h"
#include "control/StdinLines.h"
#include "core/Config.h"
#include "core/ResLoder.h"
#include "core/util/EventDispatcher.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "net/NetLog.h"
#include "registry/Constants.h"
#include "world/RumWorld.h"

#include <QDir>
#include <QGuiApplication>
#include <cstdio>
#include <filesystem>
#include <system_error>

namespace {

// Lets fontconfig see only the fonts the app draws with (fonts.conf beside the program), unless
// the environment names a configuration of its own or the app's main font is not installed (the
// machine's whole set then still draws every text). Before the first font is looked up.
void useAppFonts()
{
    constexpr const char* kMainFont = "/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf";
    if (!qEnvironmentVariableIsEmpty("FONTCONFIG_FILE"))
        return;
    std::error_code error;
    const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
    const auto fonts = program.parent_path() / "fonts.conf";
    if (!error && std::filesystem::exists(fonts, error)
        && std::filesystem::exists(kMainFont, error))
        qputenv("FONTCONFIG_FILE", QByteArray::fromStdString(fonts.string()));
}

} // namespace

int main(int argc, char** argv)
{
    useQtEventDispatcher();
    // With no display the app still renders offscreen (screenshots, headless runs).
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Log lines go to rummy.log (and to stderr with --verbose); stderr shows warnings and
    // errors, but not the notices of a machine without a runtime folder or sound, which the
    // app gets on with (the log says "sound: no audio output").
    engine::Log::instance().setEcho(false);
    engine::Log::instance().setQuietWarnings({ QStringLiteral("warning: QStandardPaths: "),
        QStringLiteral("warning: PulseAudioService: ") });
    engine::Log::installMessageHandler();
    useAppFonts();
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("rummy"));
    QGuiApplication::setWindowIcon(appIcon());
    QGuiApplication::setApplicationVersion(QString::fromStdString(Config::appVersion));

    QString error;
    bool exitNow = false;
    auto options = AppOptions::parse(QGuiApplication::arguments(), error, &exitNow);
    if (!options) {
        if (exitNow) {
            std::fputs(error.toUtf8().constData(), stdout);
            return 0;
        }
        std::fprintf(stderr, "rummy: %s (rummy --help lists the options)\n", qPrintable(error));
        return 2;
    }
    if (!options->review.isEmpty())
        return ReviewCommand::run(options->review, stdout, stderr);
    options->readSettingsFile();
    options->applyToConfig();

    QDir().mkpath(options->dataDir);
    engine::Log::instance().setFile(QDir(options->dataDir).filePath(QStringLiteral("rummy.log")));
    engine::Log::instance().setEcho(options->verbose);
    net::setLogSink([](const QString& line) { engine::log(line); });

    ConstantsSetup setup;
    setup.dataDir = options->dataDir;
    setup.host.channel = options->channel;
    setup.host.deviceDescription = options->device;
    setup.host.photoUrl = options->photoUrl;
    setup.host.supportUrl = options->supportUrl;
    Constants::init(std::move(setup));
    // The connection control listens for the world's events for the whole process.
    GameControl::start(Constants::world());

    engine::EngineOptions engineOptions;
    engineOptions.showWindow = options->screenshot.isEmpty();
    // A recorded session and its replay step the same frames.
    if (!options->record.isEmpty() || !options->replay.isEmpty())
        engineOptions.fixedStep = 1.0 / 60;
    auto engine = std::make_unique<engine::Engine>(engineOptions);
    auto recordReplay = RecordReplay::start(*options, Constants::world(), *engine, error);
    if (!recordReplay) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        engine.reset();
        GameControl::shutdown();
        Constants::shutdown();
        return 2;
    }
    registerScenes(*engine);
    ResLoder::loadScene(QStringLiteral("Loading"), 0);

    std::unique_ptr<Screenshot> screenshot;
    if (!options->screenshot.isEmpty())
        screenshot
            = std::make_unique<Screenshot>(*engine, options->screenshot, options->screenshotAfter);
    std::unique_ptr<AutoPlayer> player;
    if (options->autoplay.enabled) {
        auto line = [](std::FILE* to) {
            return [to](const QString& text) {
                std::fputs((text + u'\n').toUtf8().constData(), to);
                std::fflush(to);
            };
        };
        player = std::make_unique<AutoPlayer>(*engine, options->autoplay, line(stdout),
            line(stderr), [](int code) { QCoreApplication::exit(code); });
    }
    std::unique_ptr<ControlSession> control;
    std::unique_ptr<StdinLines> input;
    if (options->control) {
        control = std::make_unique<ControlSession>(
            *engine,
            [](const QString& answer) {
                std::fputs((answer + u'\n').toUtf8().constData(), stdout);
                std::fflush(stdout);
            },
            [](int code) { QCoreApplication::exit(code); });
        input = std::make_unique<StdinLines>(
            [&](const QString& line) { control->command(line); }, [&] { control->endOfInput(); });
    }
    engine->start();
    const int code = QGuiApplication::exec();
    // The scenes' views use the registry's services: they go first.
    input.reset();
    control.reset();
    player.reset();
    screenshot.reset();
    recordReplay.reset();
    engine.reset();
    GameControl::shutdown();
    Constants::shutdown();
    return code;
}
