#include "autoplay/OutagePlayer.h"

#include "autoplay/Finger.h"
#include "autoplay/PlayerContext.h"
#include "autoplay/ScreenReader.h"

using namespace Qt::StringLiterals;

namespace {

// Real seconds of boxes on the start-up scene before the server counts as gone.
constexpr double kPatience = 120;

} // namespace

void OutagePlayer::tick(PlayerContext& c)
{
    const engine::Node message = c.screen.box(u"MessageBox"_s);
    if (!message || c.wall < _nextTap)
        return;
    if (_since < 0)
        _since = c.wall;
    if (c.wall - _since > kPatience) {
        c.fail(u"the server stayed out of reach for %1 s"_s.arg(kPatience));
        return;
    }
    c.say(u"loading: "_s + message.find(u"content"_s).text().simplified());
    c.finger.tap(message.find(u"confirm"_s));
    // A person reads the box before tapping, and the server gets a moment to come back.
    _nextTap = c.wall + 1.0;
}
