// SPDX-License-Identifier: GPL-3.0-or-later
// Draws every picture of the program into a folder:
//   velumar_artwork OUTDIR
// writes OUTDIR/lamps/lamp0..3.png, OUTDIR/icons/quorvel-16/32/48.png and quorvel.ico (those
// three sizes and 256 pixels, which Explorer shows in its large icon views),
// OUTDIR/about/logo.png and OUTDIR/about/donate.jpg.
#include "Artwork.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImageWriter>
#include <QTextStream>

namespace {

bool save(const QImage& image, const QString& path, const char* format, int quality = -1) {
    QImageWriter writer(path, format);
    if (quality >= 0)
        writer.setQuality(quality);
    if (!writer.write(image)) {
        QTextStream(stderr) << path << ": " << writer.errorString() << '\n';
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char* argv[]) {
    // Drawing needs fonts but no screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 2) {
        QTextStream(stderr) << "usage: velumar_artwork OUTDIR\n";
        return 2;
    }
    const QDir out(args[1]);
    for (const char* sub : {"lamps", "icons", "about"})
        if (!out.mkpath(QString::fromLatin1(sub))) {
            QTextStream(stderr) << "cannot create " << out.filePath(QString::fromLatin1(sub))
                                << '\n';
            return 1;
        }

    bool ok = true;
    for (int i = 0; i < 4; ++i)
        ok &=
            save(Artwork::lamp(i), out.filePath(QStringLiteral("lamps/lamp%1.png").arg(i)), "png");

    QList<QImage> icons;
    for (int size : {16, 32, 48}) {
        icons << Artwork::programIcon(size);
        ok &= save(icons.last(), out.filePath(QStringLiteral("icons/quorvel-%1.png").arg(size)),
                   "png");
    }
    icons << Artwork::programIcon(256);
    QFile ico(out.filePath(QStringLiteral("icons/quorvel.ico")));
    if (!ico.open(QIODevice::WriteOnly) || ico.write(Artwork::icoFile(icons)) < 0) {
        QTextStream(stderr) << ico.fileName() << ": " << ico.errorString() << '\n';
        ok = false;
    }

    ok &= save(Artwork::aboutLogo(), out.filePath(QStringLiteral("about/logo.png")), "png");
    ok &=
        save(Artwork::donateButton(), out.filePath(QStringLiteral("about/donate.jpg")), "jpeg", 95);
    return ok ? 0 : 1;
}
