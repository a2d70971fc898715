#pragma once

#include <QImage>
#include <QString>

// Writes a picture as an uncompressed 24-bit BMP file through the display's
// own BMP class, so that what the game reads is what was written; false when
// it cannot be written.
bool WriteBmp(const QImage& image, const QString& path);
