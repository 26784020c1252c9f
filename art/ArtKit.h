#pragma once
// Build-time picture kit: each area file registers the pictures it draws.
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QString>
#include <functional>

namespace art {

// Registers one picture under its resource name (e.g. "shell/close").
void add(const QString& name, std::function<QImage()> draw);

// Runs every area's registration once; used by artgen's main.
struct Area {
    explicit Area(void (*registerPictures)());
};
void registerAll();
const std::vector<std::pair<QString, std::function<QImage()>>>& all();

// &H00BBGGRR as used throughout the window designs.
inline QColor vb(unsigned bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }

// A w x h image filled with one colour (often the mask colour).
QImage canvas(int w, int h, QColor fill);

} // namespace art

#define TIVONA_ART_AREA(fn) static void fn(); static const art::Area fn##_area(&fn); static void fn()
