// SPDX-License-Identifier: GPL-3.0-or-later
#include "Artwork.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace {

// The About box's background (a light button face): the JPEG has no alpha, so its
// corners are painted in it.
const QColor ButtonFace(240, 240, 240);

} // namespace

QImage Artwork::aboutLogo() {
    QImage image(72, 72, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    // A tile with a night-sky gradient: the product lives in a radio studio.
    QLinearGradient sky(0, 0, 0, 72);
    sky.setColorAt(0, QColor(28, 44, 86));
    sky.setColorAt(1, QColor(8, 14, 34));
    p.fillRect(image.rect(), sky);
    QRadialGradient glow(QPointF(36, 40), 34);
    glow.setColorAt(0, QColor(90, 130, 210, 140));
    glow.setColorAt(1, QColor(90, 130, 210, 0));
    p.fillRect(image.rect(), glow);

    // Broadcast waves from the cube's upper right corner.
    const QPointF source(55, 24);
    for (int i = 0; i < 3; ++i) {
        const qreal r = 5.0 + 4.0 * i;
        QPen wave(QColor(255, 190, 90, 230 - 55 * i), 1.6);
        wave.setCapStyle(Qt::RoundCap);
        p.setPen(wave);
        p.drawArc(QRectF(source.x() - r, source.y() - r, 2 * r, 2 * r), 5 * 16, 80 * 16);
    }

    Artwork::drawCube(p, QRectF(5, 15, 53, 53));

    // A thin bevel so the tile sits on the panel like a picture.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QColor(120, 150, 210));
    p.drawLine(0, 0, 71, 0);
    p.drawLine(0, 0, 0, 71);
    p.setPen(QColor(0, 0, 10));
    p.drawLine(0, 71, 71, 71);
    p.drawLine(71, 0, 71, 71);
    p.end();
    return image;
}

QImage Artwork::donateButton() {
    QImage image(59, 22, QImage::Format_RGB32);
    image.fill(ButtonFace);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    const QRectF button(0.5, 0.5, 58, 21);
    QLinearGradient face(0, 0, 0, 22);
    face.setColorAt(0, QColor(255, 236, 160));
    face.setColorAt(0.5, QColor(255, 205, 70));
    face.setColorAt(1, QColor(240, 160, 20));
    p.setPen(QPen(QColor(170, 110, 20), 1.0));
    p.setBrush(face);
    p.drawRoundedRect(button, 9, 9);

    // Gloss on the upper half.
    QPainterPath gloss;
    gloss.addRoundedRect(QRectF(3, 2, 53, 8), 4, 4);
    QLinearGradient shine(0, 2, 0, 10);
    shine.setColorAt(0, QColor(255, 255, 255, 170));
    shine.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillPath(gloss, shine);

    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(11);
    font.setBold(true);
    font.setItalic(true);
    p.setFont(font);
    p.setPen(QColor(0, 40, 110));
    p.drawText(QRectF(0, 0, 59, 21), Qt::AlignCenter, QStringLiteral("Donate"));
    p.end();
    return image;
}
