/*
 * Widens a camera too narrow for devWidth: size 4.8 on a 1:2 screen becomes 6.4.
 */
#include "table/GameCamera.h"

void GameCamera::start(double screenWidth, double screenHeight)
{
    // A zero width or height would lead to a division by zero below.
    if (screenWidth <= 0 || screenHeight <= 0)
        return;
    const double aspect = screenWidth / screenHeight;
    if (2 * orthographicSize * aspect < devWidth)
        orthographicSize = devWidth / (aspect * 2);
}
