// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ImageList.h"

#include "ui/Resources.h"

#include <QPainter>

TImageList::TImageList(const QStringList& resourcePaths) {
    InitResources();
    for (const QString& path : resourcePaths) {
        FImages.append(QPixmap(path));
    }
}

void TImageList::Draw(QPainter& canvas, int x, int y, int index) const {
    if (index < 0 || index >= FImages.size()) {
        return;
    }
    canvas.drawPixmap(x, y, FImages[index]);
}
