// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QRectF>

class QPainter;

// Pictures drawn by the artwork generator. Each function returns a finished image at its
// final size; nothing is scaled afterwards, so small sizes are drawn for their own grid.
namespace Artwork {

// A status lamp, 15 x 13, opaque on white: 0 grey, 1 green, 2 red, 3 yellow (angular).
QImage lamp(int index);

// The split cube of the program icon, drawn into box (a square). Small boxes get bigger
// puzzle tabs and plainer faces so that the split still reads at 16 pixels.
void drawCube(QPainter& painter, const QRectF& box);

// The program icon at a square size (16, 32, 48, 256), with alpha.
QImage programIcon(int size);

// The maker's logo for the About box, 72 x 72, opaque.
QImage aboutLogo();

// The donation button for the About box, 59 x 22, opaque.
QImage donateButton();

// An ICO file holding each image in 16 colours and 256 colours (classic bitmap entries
// with an AND mask) and in 32-bit colour with alpha (a PNG entry). Images of 256 pixels get the
// PNG entry only: the systems that show that size read PNG entries.
QByteArray icoFile(const QList<QImage>& images);

} // namespace Artwork
