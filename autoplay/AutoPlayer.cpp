#include "autoplay/AutoPlayer.h"

#include "engine/Engine.h"

#include <QDir>
#include <QImage>

using namespace Qt::StringLiterals;

namespace {

// Real seconds without a move or a line before the player gives up.
constexpr qint64 kStuckMs = 45000;
// A move's picture is taken once the screen has answered it.
constexpr double kPictureDelay = 0.7;

} // namespace

AutoPlayer::AutoPlayer(engine::Engine& engine, AutoplayOptions options, Lines print, Lines complain,
    std::function<void(int)> finished)
    : _engine(engine)
    , _options(std::move(options))
    , _print(std::move(print))
    , _complain(std::move(complain))
    , _finished(std::move(finished))
    , _finger(engine)
    , _screen(engine)
    , _context { _finger, _screen, _options, {}, {}, {}, {} }
    , _ticks(engine, [this] { tick(); })
{
    _context.say = [this](const QString& line) {
        movedOn();
        _print(line);
    };
    _context.fail = [this](const QString& why) { end(1, why); };
    // The last move's picture is taken once the screen has settled, then the run ends.
    _context.done = [this] {
        if (_pictureDue.isEmpty())
            end(0, {});
        else
            _endAfterPicture = true;
    };
    _context.moved = [this](const QString& move) {
        movedOn();
        if (!_options.shotsDir.isEmpty()) {
            // A move that follows at once still gets the picture of the one before.
            if (!_pictureDue.isEmpty())
                takePicture(_pictureDue);
            _pictureDue = move;
            _pictureAt = _engine.time() + kPictureDelay;
        }
    };
    if (!_options.shotsDir.isEmpty())
        QDir().mkpath(_options.shotsDir);
    _quiet.start();
    _clock.start();
    const QString wrong = _options.check();
    if (!wrong.isEmpty())
        end(2, wrong);
}

void AutoPlayer::tick()
{
    if (_ended)
        return;
    _context.now = _engine.time();
    _context.wall = _clock.elapsed() / 1000.0;
    if (!_pictureDue.isEmpty() && _context.now >= _pictureAt) {
        takePicture(_pictureDue);
        _pictureDue.clear();
        if (_endAfterPicture) {
            end(0, {});
            return;
        }
    }
    if (_endAfterPicture)
        return;
    if (_finger.busy()) {
        _finger.step();
        return;
    }
    if (_quiet.elapsed() > kStuckMs) {
        end(1, u"nothing happened for %1 s on the scene \"%2\""_s.arg(kStuckMs / 1000).arg(_scene));
        return;
    }
    if (_context.now < _context.resumeAt || _engine.isLoadPending())
        return;
    const QString scene = _engine.sceneName();
    if (scene != _scene) {
        _scene = scene;
        _login.reset();
        _lobby.reset();
        movedOn();
    }
    // What the screen shows may be what the players' rules cannot read (a card code outside
    // the set): the run ends with the reason, never with an abort.
    try {
        play(scene);
    } catch (const std::exception& error) {
        end(1,
            u"cannot go on from what the %1 scene shows: %2"_s.arg(
                scene, QString::fromUtf8(error.what())));
    }
}

void AutoPlayer::play(const QString& scene)
{
    if (scene != u"Loading"_s)
        _outage = {};
    if (scene == u"login"_s) {
        if (!_login)
            _login = std::make_unique<LoginPlayer>();
        _login->tick(_context);
    } else if (scene == u"hall"_s) {
        if (!_lobby)
            _lobby = std::make_unique<LobbyPlayer>();
        _lobby->tick(_context);
    } else if (scene == u"GameScene"_s) {
        _table.tick(_context);
    } else if (scene == u"Loading"_s) {
        _outage.tick(_context);
    } else if (scene == u"wallet"_s) {
        end(1, u"the app went to the wallet: the balance does not cover the table"_s);
    }
}

void AutoPlayer::end(int code, const QString& why)
{
    if (_ended)
        return;
    _ended = true;
    if (!_options.shotsDir.isEmpty() && (!_pictureDue.isEmpty() || code != 0))
        takePicture(code != 0 ? u"stopped"_s : _pictureDue);
    if (!why.isEmpty())
        _complain(u"autoplay: "_s + why);
    else
        _print(u"autoplay: %1 game(s) played"_s.arg(_table.gamesPlayed()));
    if (_finished)
        _finished(code);
}

void AutoPlayer::takePicture(const QString& move)
{
    const QImage image = _engine.grabWindow();
    const QString file
        = QDir(_options.shotsDir)
              .filePath(u"%1-%2.png"_s.arg(++_pictures, 3, 10, QChar(u'0')).arg(move));
    if (image.isNull() || !image.save(file, "PNG"))
        _complain(u"autoplay: could not save "_s + file);
}
