#pragma once

// Keeps the design width visible on any screen: an orthographic camera whose visible width
// (2 x size x aspect) would fall below `devWidth` gets the size at which it fits exactly.
class GameCamera {
public:
    static constexpr double devWidth = 6.4;
    static constexpr double devHeight = 9.6;

    explicit GameCamera(double orthographicSize)
        : orthographicSize(orthographicSize)
    {
    }

    void start(double screenWidth, double screenHeight);

    double orthographicSize;
};
