#pragma once

#include "engine/CourtInks.h"

// The court figures' heads: hair, face and what each rank wears on its head.
namespace engine::court {

void drawHair(QPainter& p, int rank);
void drawFace(QPainter& p, int rank);
void drawKingCrown(QPainter& p, const Dress& dress);
// A veil falls from the queen's crown behind her hair to the shoulders: drawn before the hair.
void drawVeil(QPainter& p, const Dress& dress);
void drawQueenCrown(QPainter& p);
void drawJackCap(QPainter& p, const Dress& dress);

} // namespace engine::court
