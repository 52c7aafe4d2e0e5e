/*
 * Fills in the sign-up form one step per tick: open the form, send a number, confirm the PIN's
 * message, register, then wait. Each step looks for what the one before should have brought up,
 * and its taps and typing are queued on the finger. _since marks the start of the current wait,
 * and a step that outlasts kPatience ends the run.
 */
#include "autoplay/LoginPlayer.h"

#include "autoplay/Finger.h"
#include "autoplay/PlayerContext.h"
#include "autoplay/ScreenReader.h"
#include "core/Config.h"

#include <QRandomGenerator>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace {

const QString kLogin = u"panelRoot/panle_login/"_s;
const QString kJoin = u"panelRoot/panle_join/"_s;
constexpr double kPatience = 20; // seconds a step may wait for the screen

bool localServer()
{
    const QString host = QUrl(QString::fromStdString(Config::baseUrl)).host();
    return host == u"127.0.0.1"_s || host == u"localhost"_s || host == u"::1"_s;
}

// Ten digits: a leading 9, then nine from 0 to 9, as bounded(10) leaves out 10 itself.
QString newMobile()
{
    QString digits = u"9"_s;
    for (int i = 0; i < 9; ++i)
        digits += QChar(u'0' + QRandomGenerator::global()->bounded(10));
    return digits;
}

// The upper bound is left out too, so the number runs from 100000 to 999998 and has six digits.
QString newPassword()
{
    return u"auto-"_s + QString::number(QRandomGenerator::global()->bounded(100000, 999999));
}

} // namespace

void LoginPlayer::tick(PlayerContext& c)
{
    if (_since < 0)
        _since = c.wall;
    ScreenReader& screen = c.screen;
    // Checked ahead of the steps, so nothing is tapped or typed on another server.
    if (!localServer()) {
        c.fail(u"signed out, and the server is not the local sandbox: sign in once by hand, "
               "then autoplay uses the stored sign-in"_s);
        return;
    }
    const engine::Node message = screen.box(u"MessageBox"_s);
    switch (_step) {
    case Step::Open:
        if (screen.shown(kLogin + u"Button_join"_s)) {
            c.finger.tap(screen.node(kLogin + u"Button_join"_s));
            _step = Step::Number;
            c.waitFor(0.8);
            return;
        }
        break;
    case Step::Number:
        if (screen.shown(kJoin + u"Input_phoneNumber"_s)) {
            _mobile = newMobile();
            c.say(u"sign up as "_s + _mobile);
            c.finger.type(screen.node(kJoin + u"Input_phoneNumber"_s), _mobile);
            c.finger.tap(screen.node(kJoin + u"Button_send"_s));
            _step = Step::PinSent;
            _since = c.wall;
            c.waitFor(0.5);
            return;
        }
        break;
    case Step::PinSent:
        // The message that the PIN went out: confirmed until it has gone.
        if (message) {
            c.finger.tap(message.find(u"confirm"_s));
            // Without this flag, the moments before the box appears would look the same as the box
            // having gone.
            _confirmed = true;
            c.waitFor(0.6);
            return;
        }
        if (_confirmed) {
            _step = Step::Register;
            _since = c.wall;
            return;
        }
        break;
    case Step::Register:
        c.finger.type(screen.node(kJoin + u"Input_otp"_s), c.options.pin);
        c.finger.type(screen.node(kJoin + u"Input_password"_s), newPassword());
        c.finger.tap(screen.node(kJoin + u"Button_register"_s));
        c.moved(u"sign-up"_s);
        _step = Step::Waiting;
        _since = c.wall;
        c.waitFor(0.5);
        return;
    case Step::Waiting:
        // The PIN's box was seen off before Register, so a box here is taken as the answer to the
        // sign-up.
        if (message) {
            c.fail(u"the sign-up was refused: "_s + message.find(u"content"_s).text());
            return;
        }
        break;
    }
    // Open and Number share one span of patience; the later steps restart it. The step is printed
    // as its number, from 0 for Open to 4 for Waiting.
    if (c.wall - _since > kPatience)
        c.fail(u"the login scene did not answer (waiting for step %1)"_s.arg(int(_step)));
}
