#pragma once

#include "engine/PainterImageProvider.h"

// The "common" atlas: button backgrounds "btn_green", "btn_yellow", "btn_grey", the round
// "avatar_frame", a "coin", a "spinner" and the "table_felt". More can be added with
// PainterImageProvider::add.
namespace engine {

void addCommonPictures(PainterImageProvider& provider);

// The shape of a glossy button face: the body's corner radius, and the corner radius and
// opacity (0-255) of the soft highlight over its upper half.
struct Gloss {
    double radius;
    double shineRadius;
    int shineAlpha;
};

// The felt's fine weave over a cloth of `size` at the painter's origin: a faint light thread
// down every 6 units and a faint dark one across, crisp at the painter's scale.
void drawClothWeave(QPainter& p, QSizeF size);

// A glossy button face on a 240 x 80 picture: a vertical gradient from `top` to `bottom`
// inside an `edge` line, and the highlight.
void drawGlossyButton(QPainter& p, QColor top, QColor bottom, QColor edge, Gloss gloss);

} // namespace engine
