/*
 * Copies a picture into a CDibFile buffer, turning round the order of rows and of colour channels,
 * and lets that class write the file.
 */
#include "BmpWriter.h"

#include "CDibFile.h"

bool WriteBmp(const QImage& image, const QString& path)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    CDibFile dib(rgb.width(), rgb.height(), 0);
    if (dib.IsEmpty())
        return false;
    // Rows bottom-up, pixels blue, green, red.
    std::uint8_t* bits = dib.GetBits();
    const int stride = dib.GetStride();
    for (int y = 0; y < rgb.height(); ++y) {
        const uchar* in = rgb.constScanLine(y);
        // With a height of 10, row 0 goes to row 9. The cast makes the offset a size_t product,
        // not an int one.
        std::uint8_t* out = bits + std::size_t(rgb.height() - 1 - y) * stride;
        for (int x = 0; x < rgb.width(); ++x) {
            out[3 * x] = in[3 * x + 2];
            out[3 * x + 1] = in[3 * x + 1];
            out[3 * x + 2] = in[3 * x];
        }
    }
    return dib.WriteFile(path.toLocal8Bit().constData());
}
