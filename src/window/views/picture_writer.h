// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSize>
#include <QString>
#include <functional>

class QPaintDevice;

namespace fermi::window {

// The picture kinds a chart is written as, told by the file name's extension.
enum class PictureKind { None, Png, Svg, Pdf };

PictureKind PictureKindOf(const QString& fileName);

// What a picture shows: its size in the chart's pixels, its title (kept in SVG and PDF)
// and the drawing of it onto a device at a scale. The drawing returns false when the
// device cannot be painted on.
struct PictureSource {
    QSize size;
    QString title;
    std::function<bool(QPaintDevice& device, double scale, PictureKind kind)> paint;
};

/// Writes the picture as PNG (at twice its size), SVG or PDF by the name's extension. The
/// whole picture is drawn in memory first and then replaces the file in one step, so a
/// failure (also a thrown one) leaves no partial file. False when the extension is none
/// of these, the drawing fails or the file cannot be written.
bool WritePicture(const QString& fileName, const PictureSource& source);

}  // namespace fermi::window
