#include "Colors.h"

#include <QGuiApplication>
#include <QPalette>

namespace platform {

QColor toQColor(uint32_t c)
{
    if (c & 0x80000000u) {
        // Caption colours follow the desktop's palette: highlight for the active strip,
        // a muted grey for the inactive one.
        const QPalette pal = QGuiApplication::palette();
        switch (c & 0xFF) {
        case 0x02: return pal.color(QPalette::Active, QPalette::Highlight);
        case 0x03: return QColor(0x80, 0x80, 0x80);
        case 0x09: return pal.color(QPalette::Active, QPalette::HighlightedText);
        case 0x13: return QColor(0xD4, 0xD0, 0xC8);
        case 0x05: return pal.color(QPalette::Base);
        case 0x08: return pal.color(QPalette::Text);
        case 0x0F: return pal.color(QPalette::Button);
        case 0x12: return pal.color(QPalette::ButtonText);
        default: return pal.color(QPalette::Window);
        }
    }
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

} // namespace platform
