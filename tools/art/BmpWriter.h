#pragma once

#include <QImage>
#include <QString>

// Writes a picture as an uncompressed 24-bit BMP file; false when it cannot.
bool WriteBmp(const QImage& image, const QString& path);
