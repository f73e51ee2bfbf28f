// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QPixmap>
#include <QStringList>

class QPainter;

// A list of same-sized pictures drawn by index, as the status line's lamps need.
class TImageList {
public:
    explicit TImageList(const QStringList& resourcePaths);

    // Draws image number index with its top-left corner at (x, y); an unknown index draws nothing.
    void Draw(QPainter& canvas, int x, int y, int index) const;
    // Image number index; a null picture for an unknown index.
    QPixmap Image(int index) const { return FImages.value(index); }

private:
    QList<QPixmap> FImages;
};
