/*
 * Keeps one process-wide screen description; its pixel size comes from a set size first, then the
 * primary screen, then a fixed 1024x768.
 */
#include "Screen.h"

#include <QGuiApplication>
#include <QScreen>

namespace platform {

ScreenInfo& Screen()
{
    static ScreenInfo s;
    return s;
}

QSize ScreenInfo::sizePixels() const
{
    if (!pixels.isEmpty())
        return pixels;
    if (auto* scr = QGuiApplication::primaryScreen())
        return scr->geometry().size();
    return QSize(1024, 768);
}

int GetSystemMetrics(int index)
{
    const QSize s = Screen().sizePixels();
    // Any index other than 0 or 1 yields 0.
    return index == 0 ? s.width() : index == 1 ? s.height() : 0;
}

} // namespace platform
