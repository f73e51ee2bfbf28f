// SPDX-License-Identifier: GPL-3.0-or-later
#include "Artwork.h"

#include <QBuffer>
#include <QDataStream>
#include <QHash>

#include <algorithm>
#include <vector>

namespace {

// One image as a classic icon bitmap: BITMAPINFOHEADER (height doubled for the mask),
// the palette, the colour rows bottom-up, then the 1-bit AND mask, rows padded to 4 bytes.
QByteArray bitmapEntry(const QImage& image, int depth, const QImage& alphaSource) {
    const int w = image.width();
    const int h = image.height();
    const int paletteSize = 1 << depth;
    const int colourStride = ((w * depth + 31) / 32) * 4;
    const int maskStride = ((w + 31) / 32) * 4;

    QByteArray data;
    QDataStream out(&data, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out << quint32(40) << qint32(w) << qint32(h * 2) << quint16(1) << quint16(depth) << quint32(0)
        << quint32((colourStride + maskStride) * h) << qint32(0) << qint32(0)
        << quint32(paletteSize) << quint32(0);
    for (int i = 0; i < paletteSize; ++i) {
        const QRgb c = i < image.colorCount() ? image.color(i) : 0;
        out << quint8(qBlue(c)) << quint8(qGreen(c)) << quint8(qRed(c)) << quint8(0);
    }
    for (int y = h - 1; y >= 0; --y) {
        QByteArray row(colourStride, '\0');
        for (int x = 0; x < w; ++x) {
            const int index = image.pixelIndex(x, y);
            if (depth == 8)
                row[x] = char(index);
            else
                row[x / 2] = char(row[x / 2] | (x % 2 == 0 ? index << 4 : index));
        }
        out.writeRawData(row.constData(), row.size());
    }
    for (int y = h - 1; y >= 0; --y) {
        QByteArray row(maskStride, '\0');
        for (int x = 0; x < w; ++x) {
            if (qAlpha(alphaSource.pixel(x, y)) < 128)
                row[x / 8] = char(row[x / 8] | (0x80 >> (x % 8)));
        }
        out.writeRawData(row.constData(), row.size());
    }
    return data;
}

QByteArray pngEntry(const QImage& image) {
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return data;
}

// The 16 colours of the classic Windows palette, the one 4-bit icons are drawn for.
QList<QRgb> windowsPalette16() {
    return {qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
            qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
            qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
            qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255)};
}

// A palette for the 256-colour entries: the image's most frequent colours, after dropping
// the lowest bits so that near neighbours from antialiasing and gradients count together.
QList<QRgb> frequentColours(const QImage& image) {
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y) & 0xfff8f8f8];
    QList<std::pair<int, QRgb>> byCount;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        byCount.append({it.value(), it.key()});
    std::sort(byCount.begin(), byCount.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first > b.first : a.second < b.second;
    });
    QList<QRgb> palette;
    for (qsizetype i = 0; i < byCount.size() && i < 256; ++i)
        palette.append(byCount[i].second | 0x040404);
    return palette;
}

// Error diffusion (Floyd-Steinberg) into a fixed palette. Qt maps to a given palette by
// nearest colour only, which turns the blue and orange halves into teal and olive.
QImage ditherTo(const QImage& image, const QList<QRgb>& palette) {
    const int w = image.width();
    const int h = image.height();
    QImage out(w, h, QImage::Format_Indexed8);
    out.setColorTable(palette);
    std::vector<float> error(size_t(w + 2) * 2 * 3, 0.0f); // two rows of RGB errors
    auto at = [&](int row, int x, int c) -> float& {
        return error[(size_t(row % 2) * size_t(w + 2) + size_t(x + 1)) * 3 + size_t(c)];
    };
    for (int y = 0; y < h; ++y) {
        for (int x = -1; x <= w; ++x)
            for (int c = 0; c < 3; ++c)
                at(y + 1, x, c) = 0;
        for (int x = 0; x < w; ++x) {
            const QRgb p = image.pixel(x, y);
            const float want[3] = {qRed(p) + at(y, x, 0), qGreen(p) + at(y, x, 1),
                                   qBlue(p) + at(y, x, 2)};
            int best = 0;
            float bestDistance = 1e30f;
            for (int i = 0; i < palette.size(); ++i) {
                const float d[3] = {want[0] - qRed(palette[i]), want[1] - qGreen(palette[i]),
                                    want[2] - qBlue(palette[i])};
                const float distance = d[0] * d[0] + d[1] * d[1] + d[2] * d[2];
                if (distance < bestDistance) {
                    bestDistance = distance;
                    best = i;
                }
            }
            out.setPixel(x, y, uint(best));
            const QRgb got = palette[best];
            const float err[3] = {want[0] - qRed(got), want[1] - qGreen(got), want[2] - qBlue(got)};
            for (int c = 0; c < 3; ++c) {
                at(y, x + 1, c) += err[c] * 7 / 16;
                at(y + 1, x - 1, c) += err[c] * 3 / 16;
                at(y + 1, x, c) += err[c] * 5 / 16;
                at(y + 1, x + 1, c) += err[c] * 1 / 16;
            }
        }
    }
    return out;
}

struct Entry {
    QByteArray data;
    int width;
    int bits;
};

} // namespace

QByteArray Artwork::icoFile(const QList<QImage>& images) {
    QList<Entry> entries;
    for (const QImage& source : images) {
        const QImage argb = source.convertToFormat(QImage::Format_ARGB32);
        if (argb.width() >= 256) {
            entries << Entry{pngEntry(argb), argb.width(), 32};
            continue;
        }
        // Indexed entries know only opaque or masked: pixels at least half covered become
        // opaque, the rest black under the mask (so the screen shows through unchanged).
        QImage opaque = argb.convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < argb.height(); ++y)
            for (int x = 0; x < argb.width(); ++x)
                opaque.setPixel(x, y,
                                qAlpha(argb.pixel(x, y)) >= 128 ? argb.pixel(x, y) | 0xff000000
                                                                : qRgb(0, 0, 0));
        // Sixteen colours hold no orange or light blue: dithering mixes them from the palette.
        const QImage sixteen = ditherTo(opaque, windowsPalette16());
        const QImage many = opaque.convertToFormat(QImage::Format_Indexed8, frequentColours(opaque),
                                                   Qt::ThresholdDither);
        entries << Entry{bitmapEntry(sixteen, 4, argb), argb.width(), 4};
        entries << Entry{bitmapEntry(many, 8, argb), argb.width(), 8};
        entries << Entry{pngEntry(argb), argb.width(), 32};
    }

    QByteArray file;
    QDataStream out(&file, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out << quint16(0) << quint16(1) << quint16(entries.size());
    quint32 offset = 6 + 16 * quint32(entries.size());
    for (const Entry& e : entries) {
        const quint8 side = e.width >= 256 ? 0 : quint8(e.width);
        out << side << side << quint8(e.bits == 4 ? 16 : 0) << quint8(0) << quint16(1)
            << quint16(e.bits) << quint32(e.data.size()) << offset;
        offset += quint32(e.data.size());
    }
    for (const Entry& e : entries)
        out.writeRawData(e.data.constData(), int(e.data.size()));
    return file;
}
