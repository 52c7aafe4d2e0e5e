/*
 * Draws ten simple portraits with QPainter, one per row of a colour table, and registers each with
 * an image provider as a drawing callback. The drawing is layered back to front, so the order of
 * the calls decides what covers what.
 */
#include "ui/FacePictures.h"

#include "engine/PainterImageProvider.h"

#include <QPainter>
#include <QPainterPath>
#include <array>

namespace {

struct Face {
    QColor background;
    QColor skin;
    QColor hair;
    QColor shirt;
    bool longHair;
};

const std::array<Face, 10> faces = { {
    { QColor(0x2e7d5b), QColor(0xe0ac69), QColor(0x2b1b10), QColor(0xf5c542), false },
    { QColor(0x3b5ba9), QColor(0xc68642), QColor(0x1a1a1a), QColor(0xe8f3ec), true },
    { QColor(0xa33b3b), QColor(0xf1c27d), QColor(0x4a2c17), QColor(0x203040), false },
    { QColor(0x6b3fa0), QColor(0x8d5524), QColor(0x0d0d0d), QColor(0xf59e42), true },
    { QColor(0x1f7a8c), QColor(0xffdbac), QColor(0x6b4226), QColor(0x9b2f2f), false },
    { QColor(0xc07b1a), QColor(0xe0ac69), QColor(0x111111), QColor(0x2e7d5b), true },
    { QColor(0x44546a), QColor(0xc68642), QColor(0x3a2414), QColor(0xd9d9d9), false },
    { QColor(0x8c1f5f), QColor(0xf1c27d), QColor(0x2b1b10), QColor(0x3b5ba9), true },
    { QColor(0x2f6b2f), QColor(0x8d5524), QColor(0x1a1a1a), QColor(0xf0e0a0), false },
    { QColor(0x5a3d2b), QColor(0xffdbac), QColor(0x7a4a1e), QColor(0x1f7a8c), true },
} };

// Head and shoulders on a round coloured ground, in a 128 x 128 box.
void drawFace(QPainter& p, const Face& face)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(face.background);
    p.drawEllipse(QRectF(0, 0, 128, 128));

    QPainterPath clip;
    clip.addEllipse(QRectF(0, 0, 128, 128));
    // Cuts the shirt off at the round ground: its ellipse reaches down to y 158, past the 128 box.
    p.setClipPath(clip);
    p.setBrush(face.shirt);
    p.drawEllipse(QRectF(18, 88, 92, 70));
    if (face.longHair) {
        // Long hair goes under the skin, so that neck and face cover its middle and it shows
        // around them.
        p.setBrush(face.hair);
        p.drawRoundedRect(QRectF(34, 30, 60, 70), 26, 26);
    }
    p.setBrush(face.skin);
    p.drawRect(QRectF(56, 74, 16, 18));
    p.drawEllipse(QRectF(40, 30, 48, 56));
    p.setBrush(face.hair);
    // QPainter counts angles in sixteenths of a degree, anticlockwise from three o'clock: 0 to 180
    // degrees is the upper half of the ellipse, the fringe.
    p.drawChord(QRectF(38, 26, 52, 40), 0, 180 * 16);
    p.setBrush(QColor(0x222222));
    p.drawEllipse(QRectF(52, 54, 6, 6));
    p.drawEllipse(QRectF(70, 54, 6, 6));
    p.setPen(QPen(QColor(0x7a3b2e), 2.5, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // From 200 to 340 degrees, the lower part of the ellipse: a smile.
    p.drawArc(QRectF(55, 62, 18, 12), 200 * 16, 140 * 16);
}

} // namespace

void addFacePictures(engine::PainterImageProvider& provider)
{
    for (std::size_t i = 0; i < faces.size(); ++i) {
        // Copied into the callback, so that drawing does not depend on the loop variable; index 0
        // becomes "f_1".
        const Face face = faces[i];
        provider.add(QStringLiteral("f_") + QString::number(i + 1), QSize(128, 128),
            [face](QPainter& painter) { drawFace(painter, face); });
    }
}
