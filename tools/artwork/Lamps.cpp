// SPDX-License-Identifier: GPL-3.0-or-later
#include "Artwork.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <numbers>

namespace {

struct LampColours {
    QColor light; // lit side, near the top
    QColor base;  // the body's colour
    QColor dark;  // shaded rim, lower right
    QColor rim;   // outline
};

LampColours coloursOf(int index) {
    switch (index) {
    case 1:
        return {QColor(190, 255, 170), QColor(40, 190, 40), QColor(0, 95, 0), QColor(0, 70, 0)};
    case 2:
        return {QColor(255, 180, 165), QColor(225, 30, 25), QColor(120, 0, 0), QColor(90, 0, 0)};
    case 3:
        return {QColor(255, 250, 190), QColor(245, 205, 0), QColor(160, 110, 0),
                QColor(120, 80, 0)};
    default:
        return {QColor(245, 245, 245), QColor(165, 165, 165), QColor(85, 85, 85),
                QColor(70, 70, 70)};
    }
}

// The lamp's outline in image coordinates. The image is 15 x 13; the lamp is 13 across,
// centred at (7.5, 6.5). Lamps 0 to 2 are round; lamp 3 is a rounded octagon.
QPainterPath outline(int index, qreal inset) {
    const QPointF centre(7.5, 6.5);
    const qreal radius = 6.5 - inset;
    QPainterPath path;
    if (index != 3) {
        path.addEllipse(centre, radius, radius);
        return path;
    }
    // Octagon with its flat sides facing the axes: a circle of the same area would look
    // the same at this size, so the corners are cut a little deeper than a regular one.
    constexpr int corners = 8;
    for (int i = 0; i < corners; ++i) {
        const qreal angle = (22.5 + 45.0 * i) * std::numbers::pi / 180.0;
        const QPointF p(centre.x() + radius * 1.04 * std::cos(angle),
                        centre.y() + radius * 1.04 * std::sin(angle));
        if (i == 0)
            path.moveTo(p);
        else
            path.lineTo(p);
    }
    path.closeSubpath();
    return path;
}

} // namespace

QImage Artwork::lamp(int index) {
    QImage image(15, 13, QImage::Format_RGB32);
    image.fill(Qt::white);
    const LampColours c = coloursOf(index);

    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    // Body: lit from the upper left, darkest at the lower right rim.
    QRadialGradient body(QPointF(6.2, 4.2), 9.0, QPointF(5.8, 3.6));
    body.setColorAt(0.0, c.light);
    body.setColorAt(0.45, c.base);
    body.setColorAt(1.0, c.dark);
    QPen rimPen(c.rim, 1.0);
    rimPen.setJoinStyle(Qt::RoundJoin);
    p.setPen(rimPen);
    p.setBrush(body);
    p.drawPath(outline(index, 0.5));

    // Specular highlight: a soft white cap near the top.
    QRadialGradient gloss(QPointF(7.0, 3.3), 3.6);
    gloss.setColorAt(0.0, QColor(255, 255, 255, 235));
    gloss.setColorAt(0.55, QColor(255, 255, 255, 120));
    gloss.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(gloss);
    p.drawEllipse(QRectF(3.2, 1.2, 7.6, 4.4));
    p.end();
    return image;
}
