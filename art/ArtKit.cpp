/*
 * Collects pictures in two lists: each Area constructor stores a callback, registerAll() runs
 * them, and their add() calls fill the list that all() returns.
 */
#include "ArtKit.h"

namespace art {

namespace {
// Function-local statics exist from first use, so Area objects built during other files' static
// initialisation can register before main runs.
std::vector<std::pair<QString, std::function<QImage()>>>& registry()
{
    static std::vector<std::pair<QString, std::function<QImage()>>> r;
    return r;
}
std::vector<void (*)()>& areas()
{
    static std::vector<void (*)()> a;
    return a;
}
} // namespace

void add(const QString& name, std::function<QImage()> draw) { registry().emplace_back(name, std::move(draw)); }

Area::Area(void (*registerPictures)()) { areas().push_back(registerPictures); }

void registerAll()
{
    for (auto f : areas())
        f();
}

const std::vector<std::pair<QString, std::function<QImage()>>>& all() { return registry(); }

QImage canvas(int w, int h, QColor fill)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(fill);
    return img;
}

} // namespace art
