#pragma once
// A picture as the windows handle it: an image plus the name a window gave it
// (e.g. "Face(12)"), so tests can tell which picture a place shows.
#include <QImage>
#include <QString>

namespace platform {

class Picture {
public:
    Picture() = default;
    Picture(QImage image, QString name) : m_image(std::move(image)), m_name(std::move(name)) {}
    // A picture from the built-in art (":/art/<resource>.png"); named after the resource
    // unless a name is given. Missing art gives an empty picture.
    static Picture load(const QString& resource, const QString& name = {});

    bool isEmpty() const { return m_image.isNull(); }
    const QImage& image() const { return m_image; }
    QSize size() const { return m_image.size(); }
    int width() const { return m_image.width(); }
    int height() const { return m_image.height(); }
    const QString& name() const { return m_name; }
    Picture named(const QString& name) const { return Picture(m_image, name); }
    // The image with every pixel of the mask colour made transparent (cached per colour).
    QImage masked(QRgb maskColor) const;

private:
    QImage m_image;
    QString m_name;
};

} // namespace platform
