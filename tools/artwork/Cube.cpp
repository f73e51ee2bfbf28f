// SPDX-License-Identifier: GPL-3.0-or-later
#include "Artwork.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>

namespace {

// The cube in a 100 x 100 design space, seen from above at the usual isometric angle.
const QPointF Top(50, 4);       // far corner of the top face
const QPointF UpperLeft(8, 27); // left corner of the top face
const QPointF UpperRight(92, 27);
const QPointF Centre(50, 50); // near corner of the top face
const QPointF LowerLeft(8, 75);
const QPointF LowerRight(92, 75);
const QPointF Bottom(50, 98);

struct Shade {
    QColor lit;
    QColor dim;
};

// Colours of one half per face: the top is lit, the left face half lit, the right in shade.
struct HalfColours {
    Shade top, left, right;
    QColor edge;
};

const HalfColours Blue{{QColor(120, 185, 255), QColor(70, 145, 240)},
                       {QColor(45, 115, 225), QColor(25, 85, 190)},
                       {QColor(25, 75, 170), QColor(15, 50, 130)},
                       QColor(10, 35, 95)};
const HalfColours Orange{{QColor(255, 210, 130), QColor(255, 175, 70)},
                         {QColor(250, 150, 35), QColor(225, 120, 15)},
                         {QColor(215, 105, 10), QColor(170, 75, 0)},
                         QColor(110, 50, 0)};

QPolygonF face(const QPointF& origin, const QPointF& a, const QPointF& b) {
    return QPolygonF({origin, a, a + b - origin, b});
}

// A jigsaw tab in a face's own unit square: a neck starting on the seam line through
// `base` and a round head, reaching `length` along `dir` (unit vector, perpendicular to the
// seam). Drawn as a union so the neck and head blend into one shape.
// The union turns the round head into straight segments sized for the path's own units, so it
// is made a hundred times larger and scaled back: the head stays round at 256 pixels.
QPainterPath tab(const QPointF& base, const QPointF& dir, qreal head, qreal neck, qreal length) {
    constexpr qreal Scale = 100;
    const QPointF side(-dir.y(), dir.x());
    const QPointF at = base * Scale;
    QPainterPath neckPath;
    neckPath.moveTo(at + (-dir * 0.05 + side * neck / 2) * Scale);
    neckPath.lineTo(at + (dir * (length - head) + side * neck / 2) * Scale);
    neckPath.lineTo(at + (dir * (length - head) - side * neck / 2) * Scale);
    neckPath.lineTo(at + (-dir * 0.05 - side * neck / 2) * Scale);
    neckPath.closeSubpath();
    QPainterPath headPath;
    headPath.addEllipse(at + dir * (length - head) * Scale, head * Scale, head * Scale);
    return QTransform::fromScale(1 / Scale, 1 / Scale).map(neckPath.united(headPath));
}

void fillFace(QPainter& p, const QPolygonF& facePolygon, const QPainterPath& region,
              const Shade& shade, const QPointF& from, const QPointF& to) {
    QPainterPath facePath;
    facePath.addPolygon(facePolygon);
    facePath.closeSubpath();
    QLinearGradient gradient(from, to);
    gradient.setColorAt(0, shade.lit);
    gradient.setColorAt(1, shade.dim);
    p.fillPath(facePath.intersected(region), gradient);
}

} // namespace

void Artwork::drawCube(QPainter& p, const QRectF& box) {
    const qreal pixels = box.width();
    const bool small = pixels < 24;
    p.save();
    p.translate(box.topLeft());
    p.scale(pixels / 100.0, pixels / 100.0);
    const qreal onePixel = 100.0 / pixels;

    // Unit squares of the faces: top (s toward UpperRight, t toward UpperLeft, so the seam
    // Top-Centre is the diagonal s = t) and right (s toward UpperRight, t toward Bottom, so
    // the seam Centre-Bottom is the edge s = 0).
    const QTransform topUnit(UpperRight.x() - Centre.x(), UpperRight.y() - Centre.y(),
                             UpperLeft.x() - Centre.x(), UpperLeft.y() - Centre.y(), Centre.x(),
                             Centre.y());
    const QTransform rightUnit(UpperRight.x() - Centre.x(), UpperRight.y() - Centre.y(),
                               Bottom.x() - Centre.x(), Bottom.y() - Centre.y(), Centre.x(),
                               Centre.y());

    // Blue is everything left of the vertical seam, plus a tab reaching into the orange
    // right face, minus the orange tab reaching into its half of the top.
    // At 16 pixels only the front tab is drawn, larger: two tabs would blur into noise.
    const qreal head = small ? 0.25 : 0.16;
    const qreal neck = small ? 0.22 : 0.13;
    const qreal length = small ? 0.55 : 0.37;
    const qreal diagonal = 0.70710678;
    QPainterPath blue;
    blue.addRect(QRectF(-10, -10, 60, 120));
    blue = blue.united(rightUnit.map(tab(QPointF(0, 0.5), QPointF(1, 0), head, neck, length)));
    if (!small)
        blue = blue.subtracted(
            topUnit.map(tab(QPointF(0.5, 0.5), QPointF(-diagonal, diagonal), 0.2, 0.15, 0.41)));
    QPainterPath everything;
    everything.addRect(QRectF(-10, -10, 120, 120));
    const QPainterPath orange = everything.subtracted(blue);

    const QPolygonF topFace = face(Centre, UpperRight, UpperLeft);
    const QPolygonF leftFace = face(Centre, UpperLeft, Bottom);
    const QPolygonF rightFace = face(Centre, UpperRight, Bottom);

    p.setRenderHint(QPainter::Antialiasing);
    for (const auto& [region, colours] : {std::pair{blue, Blue}, std::pair{orange, Orange}}) {
        fillFace(p, topFace, region, colours.top, Top, Centre);
        fillFace(p, leftFace, region, colours.left, UpperLeft, Bottom);
        fillFace(p, rightFace, region, colours.right, Centre, LowerRight);
    }

    // The seam between the halves: a dark line inside the cube only.
    QPainterPath cube;
    cube.addPolygon(QPolygonF({Top, UpperRight, LowerRight, Bottom, LowerLeft, UpperLeft}));
    cube.closeSubpath();
    p.save();
    p.setClipPath(cube);
    QPen seamPen(QColor(20, 20, 40, small ? 150 : 190), onePixel * (small ? 0.8 : 1.0));
    seamPen.setJoinStyle(Qt::RoundJoin);
    p.strokePath(blue.intersected(everything), seamPen);
    p.restore();

    // Light inner edges where the faces meet, where the seam does not run along them.
    if (!small) {
        p.setPen(QPen(QColor(255, 255, 255, 150), onePixel * 0.8));
        p.drawLine(UpperLeft, Centre);
        p.drawLine(Centre, UpperRight);
    }

    // Silhouette, split in colour like the halves.
    QPen edge(Blue.edge, onePixel * (small ? 1.0 : 1.2));
    edge.setJoinStyle(Qt::RoundJoin);
    p.setPen(edge);
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF({Top, UpperLeft, LowerLeft, Bottom}));
    edge.setColor(Orange.edge);
    p.setPen(edge);
    p.drawPolyline(QPolygonF({Top, UpperRight, LowerRight, Bottom}));
    p.restore();
}

QImage Artwork::programIcon(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    drawCube(p, QRectF(0, 0, size, size));
    p.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}
