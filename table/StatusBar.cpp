/*
 * Adds up frame time and, once a second has passed, rewrites the clock and samples the network
 * latency, touching the icon and the latency text only when their value changed.
 */
#include "table/StatusBar.h"

#include "core/util/TimeUtils.h"
#include "world/RumWorld.h"

#include <QDateTime>
#include <algorithm>

using namespace Qt::StringLiterals;

StatusBar::StatusBar(engine::Node timeText, engine::Node netIcon, engine::Node netText)
    : _timeText(std::move(timeText))
    , _netIcon(std::move(netIcon))
    , _netText(std::move(netText))
{
}

int StatusBar::netLevel(long long latencyMs)
{
    // Each bound belongs to the worse level: 199 gives 1, 200 gives 2 and 3000 gives 4.
    if (latencyMs < 200)
        return 1;
    if (latencyMs < 500)
        return 2;
    if (latencyMs < 3000)
        return 3;
    return 4;
}

void StatusBar::update(double dt, const RumWorld& world)
{
    timer += dt;
    // _shownLatency is -1 until the first refresh, which lets the first frame through.
    if (timer < 1 && _shownLatency >= 0)
        return;
    timer = 0;
    _timeText.setText(TimeUtils::getTimeString(QDateTime::currentDateTime()));
    // Capped for display: 9000 shows as 6000ms, still level 4.
    const long long latency = std::min<long long>(6000, world.networkLatency());
    const int level = netLevel(latency);
    if (level != _shownNet) {
        _netIcon.setPicture(u"common"_s, u"icon_net_"_s + QString::number(level));
        _shownNet = level;
    }
    if (latency != _shownLatency) {
        _netText.setText(QString::number(latency) + u"ms"_s);
        _shownLatency = latency;
    }
}
