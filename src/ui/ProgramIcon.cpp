// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ProgramIcon.h"

#include "ui/Resources.h"

#include <QBitmap>
#include <QPainter>

namespace {
constexpr int IconSizes[] = {16, 32, 48};
}

QIcon ProgramIcon() {
    InitResources();
    QIcon icon;
    for (const int size : IconSizes) {
        icon.addFile(QStringLiteral(":/icons/quorvel-%1.png").arg(size), QSize(size, size));
    }
    return icon;
}

QIcon ProgramIconWithLamp(const QPixmap& lamp) {
    const QIcon plain = ProgramIcon();
    // The lamps are drawn on white for the status line: white around them goes.
    QPixmap clear = lamp;
    clear.setMask(lamp.createMaskFromColor(Qt::white, Qt::MaskInColor));
    QIcon icon;
    for (const int size : IconSizes) {
        QPixmap picture = plain.pixmap(size, size);
        picture.setDevicePixelRatio(1);
        // The lamp keeps its proportions; the 16-pixel icon still shows it 8 pixels wide.
        const int side = size / 2;
        const QPixmap scaled =
            clear.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        QPainter painter(&picture);
        painter.drawPixmap(size - scaled.width(), size - scaled.height(), scaled);
        painter.end();
        icon.addPixmap(picture);
    }
    return icon;
}
