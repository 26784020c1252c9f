/*
 * Four painters, each drawing one slot symbol centred in the given rectangle.
 */
#pragma once
#include <QPainter>
#include <QRectF>

namespace art {
void paintSeven(QPainter& p, QRectF r);
void paintPlum(QPainter& p, QRectF r);
void paintLemon(QPainter& p, QRectF r);
void paintCherries(QPainter& p, QRectF r);
} // namespace art
