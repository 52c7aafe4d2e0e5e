#include "table/HandLayout.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kFollow = 18; // share of the way to the target per second

} // namespace

int HandLayout::fittedPackSpan(double areaWidth, double cardWidth, int count, int groups)
{
    if (count == 0 || groups < 2)
        return POKER_PACK_SPAN;
    // The row from the first card's left edge to the last card's right edge, with gap p after
    // each group, is centred at PACKS_OFFSET_X - (POKER_CARD_SPAN + p) / 2; both edges must stay
    // within the hand's area.
    const double cards = (count - 1) * POKER_CARD_SPAN + cardWidth;
    const double slack = 2 * PACKS_OFFSET_X - POKER_CARD_SPAN;
    double span = (areaWidth + slack - cards) / groups; // the left edge
    if (groups > 2)
        span = std::min(span, (areaWidth - slack - cards) / (groups - 2)); // the right edge
    return std::clamp(static_cast<int>(std::floor(span)), 0, POKER_PACK_SPAN);
}

double HandLayout::rowStart(int count, int groups, int packSpan)
{
    return PACKS_OFFSET_X + (-(count * POKER_CARD_SPAN) - groups * packSpan) / 2;
}

double HandLayout::heldScale(double y)
{
    return y < 80 ? 1.0 : std::max(0.68, 1 - y / 800);
}

QPointF HandLayout::followStep(QPointF now, QPointF target, double dt)
{
    const double share = std::min(1.0, dt * kFollow);
    QPointF next = now + (target - now) * share;
    if (std::abs(next.x() - target.x()) < 0.05 && std::abs(next.y() - target.y()) < 0.05)
        next = target;
    return next;
}

bool HandLayout::zoneTest(const engine::Node& n, QPointF p, QPointF threshold)
{
    const QPointF at = n.position();
    return std::abs(at.x() - p.x()) < n.width() * std::abs(n.scaleX()) / 2 + threshold.x()
        && std::abs(at.y() - p.y()) < n.height() * std::abs(n.scaleY()) / 2 + threshold.y();
}
