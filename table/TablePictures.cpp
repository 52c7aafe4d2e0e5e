/*
 * Draws the network quality icons as four rising bars, of which fewer are lit and in a warmer
 * colour as the level gets worse. A name already in the atlas is skipped.
 */
#include "table/TablePictures.h"

#include "engine/PainterImageProvider.h"

#include <QPainter>

using namespace Qt::StringLiterals;

void addTablePictures(engine::PainterImageProvider& common)
{
    static const QColor kLevels[4] = { QColor(0x3e, 0xe0, 0x7a), QColor(0xf5, 0xc5, 0x42),
        QColor(0xff, 0x8a, 0x3d), QColor(0xff, 0x4d, 0x4d) };
    for (int level = 1; level <= 4; ++level) {
        const QString name = u"icon_net_"_s + QString::number(level);
        if (common.has(name))
            continue;
        common.add(name, QSize(48, 40), [level](QPainter& p) {
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(Qt::NoPen);
            const int lit = 5 - level; // bars lit: 4 for the best, 1 for the worst
            for (int bar = 0; bar < 4; ++bar) {
                // Heights run 10, 19, 28, 37 and all bars stand on y 38, so the tallest starts at
                // y 1.
                const double h = 10 + bar * 9.0;
                p.setBrush(bar < lit ? kLevels[level - 1] : QColor(255, 255, 255, 50));
                p.drawRoundedRect(QRectF(2 + bar * 12, 38 - h, 8, h), 2, 2);
            }
        });
    }
}
