/*
 * Paints a deck of playing cards in code and hands each picture to a provider as a name, a size
 * and a callback that takes a painter. Each front starts from the same blank face; number cards
 * add corner indices and pips, court cards indices and a figure, while the joker and the back have
 * painters of their own. Coordinates are absolute within 200 x 280 units, so the painter must
 * already be scaled to that space. Fills cover what lies beneath, so the order of calls is the
 * stacking order.
 */
#include "engine/CardPictures.h"

#include "engine/CardSuits.h"
#include "engine/CourtFigures.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

using namespace Qt::StringLiterals;

namespace engine {

namespace {

constexpr QSize kCardSize(200, 280);
// The margin of 2 keeps the outline whole: a pen 2 wide reaches 1 unit outside this rectangle,
// still inside the picture.
constexpr QRectF kCard(2, 2, 196, 276);
constexpr double kRadius = 16;

QString rankText(int rank)
{
    switch (rank) {
    case 1:
        return u"A"_s;
    case 11:
        return u"J"_s;
    case 12:
        return u"Q"_s;
    case 13:
        return u"K"_s;
    default:
        return QString::number(rank);
    }
}

void drawFace(QPainter& p)
{
    QLinearGradient paper(0, 0, 0, kCardSize.height());
    paper.setColorAt(0, QColor(0xff, 0xff, 0xff));
    paper.setColorAt(1, QColor(0xf3, 0xf1, 0xea));
    p.setPen(QPen(QColor(0x9a, 0x9a, 0x9a), 2));
    p.setBrush(paper);
    p.drawRoundedRect(kCard, kRadius, kRadius);
}

// Draws the index at the top left, then again after a half turn that maps (x, y) to (200 - x, 280
// - y), so the symbol at (31, 70) also lands at (169, 210). A negative suit leaves the symbol out.
void drawCorner(QPainter& p, const QString& rank, int suit, QColor color)
{
    for (int corner = 0; corner < 2; ++corner) {
        p.save();
        if (corner == 1) {
            p.translate(kCardSize.width(), kCardSize.height());
            p.rotate(180);
        }
        QFont font(u"DejaVu Sans"_s);
        font.setBold(true);
        // Only "10" has two characters; smaller, tighter type keeps it within the 50-unit box
        // below, whose middle, x = 31, is also the symbol's.
        font.setPixelSize(rank.size() > 1 ? 38 : 42);
        font.setLetterSpacing(QFont::PercentageSpacing, rank.size() > 1 ? 88 : 100);
        p.setFont(font);
        p.setPen(color);
        p.drawText(QRectF(6, 8, 50, 46), Qt::AlignCenter, rank);
        if (suit >= 0)
            drawSuit(p, suit, QPointF(31, 70), 14);
        p.restore();
    }
}

// Pip positions of the number cards: column (0 left, 1 middle, 2 right) and row (0 top, 1 bottom).
const std::vector<QPointF>& pipLayout(int rank)
{
    // Indexed by rank itself, hence the empty entry for 0; at() throws for a rank above 10. The
    // table is static, so the returned reference stays valid.
    static const std::vector<std::vector<QPointF>> layouts = {
        {},
        { { 1, 0.5 } },
        { { 1, 0 }, { 1, 1 } },
        { { 1, 0 }, { 1, 0.5 }, { 1, 1 } },
        { { 0, 0 }, { 2, 0 }, { 0, 1 }, { 2, 1 } },
        { { 0, 0 }, { 2, 0 }, { 1, 0.5 }, { 0, 1 }, { 2, 1 } },
        { { 0, 0 }, { 2, 0 }, { 0, 0.5 }, { 2, 0.5 }, { 0, 1 }, { 2, 1 } },
        { { 0, 0 }, { 2, 0 }, { 1, 0.25 }, { 0, 0.5 }, { 2, 0.5 }, { 0, 1 }, { 2, 1 } },
        { { 0, 0 }, { 2, 0 }, { 1, 0.25 }, { 0, 0.5 }, { 2, 0.5 }, { 1, 0.75 }, { 0, 1 },
            { 2, 1 } },
        { { 0, 0 }, { 2, 0 }, { 0, 1 / 3.0 }, { 2, 1 / 3.0 }, { 1, 0.5 }, { 0, 2 / 3.0 },
            { 2, 2 / 3.0 }, { 0, 1 }, { 2, 1 } },
        { { 0, 0 }, { 2, 0 }, { 1, 1 / 6.0 }, { 0, 1 / 3.0 }, { 2, 1 / 3.0 }, { 0, 2 / 3.0 },
            { 2, 2 / 3.0 }, { 1, 5 / 6.0 }, { 0, 1 }, { 2, 1 } },
    };
    return layouts.at(size_t(rank));
}

void drawPips(QPainter& p, int suit, int rank)
{
    if (rank == 1) {
        drawSuit(p, suit, QPointF(100, 140), 46);
        return;
    }
    // Columns at a third and two thirds of the width, clear of the corner indices.
    const QRectF area(67, 56, 66, 168);
    for (const QPointF& pip : pipLayout(rank)) {
        // Columns 0, 1 and 2 fall at x = 67, 100 and 133. The seven's odd pip, { 1, 0.25 }, lands
        // at (100, 98), since 56 + 0.25 * 168 = 98.
        const QPointF centre(
            area.left() + pip.x() * area.width() / 2, area.top() + pip.y() * area.height());
        // Pips below the middle stand on their heads; one exactly at 0.5 stays upright.
        drawSuit(p, suit, centre, 15, pip.y() > 0.5);
    }
}

void drawCard(QPainter& p, int suit, int rank)
{
    drawFace(p);
    drawCorner(p, rankText(rank), suit, suitColor(suit));
    if (rank >= 11)
        drawCourtFigure(p, suit, rank);
    else
        drawPips(p, suit, rank);
}

void drawJoker(QPainter& p)
{
    drawFace(p);
    const QColor purple(0x5b, 0x2a, 0x86);
    // "JOKER" down both corners.
    for (int corner = 0; corner < 2; ++corner) {
        p.save();
        if (corner == 1) {
            p.translate(kCardSize.width(), kCardSize.height());
            p.rotate(180);
        }
        QFont font(u"DejaVu Sans"_s);
        font.setBold(true);
        font.setPixelSize(22);
        p.setFont(font);
        p.setPen(purple);
        const QString word = u"JOKER"_s;
        // One letter per box, 23 units apart, sets the word upright down the edge, the last box
        // starting at y = 102.
        for (int i = 0; i < word.size(); ++i)
            p.drawText(QRectF(8, 10 + i * 23, 30, 24), Qt::AlignCenter, word.mid(i, 1));
        p.restore();
    }
    // A jester's hat: three tips with bells over a band.
    const QColor tips[]
        = { QColor(0xd6, 0x28, 0x28), QColor(0x1f, 0x8a, 0x4c), QColor(0x24, 0x5e, 0xc9) };
    const QPointF tipEnds[] = { { 52, 74 }, { 100, 52 }, { 148, 74 } };
    // The tips stand side by side on bases 20 wide (70-90, 90-110, 110-130). Their feet at y = 176
    // are hidden later by the band, which spans 170 to 190.
    for (int i = 0; i < 3; ++i) {
        QPainterPath tip;
        tip.moveTo(70 + i * 20, 176);
        tip.quadTo(QPointF(70 + i * 20, 110), tipEnds[i]);
        tip.quadTo(QPointF(92 + i * 14, 120), QPointF(90 + i * 20, 176));
        tip.closeSubpath();
        p.setPen(QPen(QColor(0x3a, 0x1a, 0x50), 2));
        p.setBrush(tips[i]);
        p.drawPath(tip);
    }
    // The pen set in the loop stays in force, so bells, band and studs get the same dark outline
    // as the tips.
    p.setBrush(QColor(0xf5, 0xc5, 0x42));
    for (const QPointF& end : tipEnds)
        p.drawEllipse(end, 9, 9);
    p.setBrush(purple);
    p.drawRoundedRect(QRectF(58, 170, 84, 20), 6, 6);
    p.setBrush(QColor(0xf5, 0xc5, 0x42));
    for (int i = 0; i < 4; ++i)
        p.drawEllipse(QPointF(70 + i * 20, 180), 4, 4);

    QFont font(u"DejaVu Sans"_s);
    font.setBold(true);
    font.setPixelSize(30);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 2);
    p.setFont(font);
    p.setPen(purple);
    p.drawText(QRectF(20, 196, 160, 40), Qt::AlignCenter, u"JOKER"_s);
}

void drawBack(QPainter& p)
{
    p.setPen(QPen(QColor(0x9a, 0x9a, 0x9a), 2));
    p.setBrush(Qt::white);
    p.drawRoundedRect(kCard, kRadius, kRadius);

    const QRectF inner = kCard.adjusted(10, 10, -10, -10);
    QLinearGradient fill(inner.topLeft(), inner.bottomRight());
    fill.setColorAt(0, QColor(0x9e, 0x1b, 0x2a));
    fill.setColorAt(1, QColor(0x5e, 0x0c, 0x18));
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawRoundedRect(inner, 9, 9);

    // A diamond lattice clipped to the inner panel.
    p.save();
    QPainterPath clip;
    clip.addRoundedRect(inner, 9, 9);
    p.setClipPath(clip);
    p.setPen(QPen(QColor(255, 214, 140, 110), 2));
    // Both sets of diagonals start and end well outside the card, because a line that crosses 280
    // units sideways needs d from -280 to 200 to reach all the corners. The clip trims the rest.
    for (double d = -300; d < 500; d += 22) {
        p.drawLine(QPointF(d, 0), QPointF(d + 280, 280));
        p.drawLine(QPointF(d + 280, 0), QPointF(d, 280));
    }
    // Drops the clip along with the lattice pen, so the frame and medal are drawn unclipped.
    p.restore();

    p.setPen(QPen(QColor(0xf5, 0xc5, 0x42), 3));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(inner.adjusted(6, 6, -6, -6), 6, 6);

    QRadialGradient medal(QPointF(100, 140), 40);
    medal.setColorAt(0, QColor(0xff, 0xe3, 0x8a));
    medal.setColorAt(1, QColor(0xc9, 0x92, 0x1e));
    p.setPen(QPen(QColor(0x5e, 0x0c, 0x18), 3));
    p.setBrush(medal);
    p.drawEllipse(QPointF(100, 140), 36, 36);
    for (int suit = 0; suit < 4; ++suit) {
        // Suits sit on the diagonals, 16 units from the centre: suit 0 at 45 degrees goes to about
        // (111.3, 151.3), the lower right, as y grows downwards.
        const double angle = M_PI / 4 + suit * M_PI / 2;
        drawSuit(p, suit, QPointF(100 + 16 * std::cos(angle), 140 + 16 * std::sin(angle)), 9);
    }
}

} // namespace

// Suit 3, rank 12 gives "3-12". Registration uses this function too, so a change of format here
// reaches both sides.
QString cardPictureName(int suit, int rank)
{
    return u"%1-%2"_s.arg(suit).arg(rank);
}

void addCardPictures(PainterImageProvider& provider)
{
    // Suit and rank are captured by value, so each callback keeps its own card after the loops
    // have ended.
    for (int suit = 0; suit < 4; ++suit)
        for (int rank = 1; rank <= 13; ++rank)
            provider.add(cardPictureName(suit, rank), kCardSize,
                [suit, rank](QPainter& p) { drawCard(p, suit, rank); });
    provider.add(u"joker-15"_s, kCardSize, drawJoker);
    provider.add(u"back"_s, kCardSize, drawBack);
}

} // namespace engine
