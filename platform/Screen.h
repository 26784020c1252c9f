#pragma once
// The screen as the window code sees it: its size in twips and its twips per pixel.
// Tests may set other values (e.g. 12 twips per pixel).
#include <QSize>

namespace platform {

struct ScreenInfo {
    int TwipsPerPixelX = 15;
    int TwipsPerPixelY = 15;
    QSize pixels;  // empty = the primary screen's size
    QSize sizePixels() const;
    int Width() const { return sizePixels().width() * TwipsPerPixelX; }
    int Height() const { return sizePixels().height() * TwipsPerPixelY; }
};

ScreenInfo& Screen();

// GetSystemMetrics: 0 = screen width, 1 = screen height in pixels.
int GetSystemMetrics(int index);

} // namespace platform
