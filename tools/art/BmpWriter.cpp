#include "BmpWriter.h"

// Placeholder until the display's own BMP file class is in.
bool WriteBmp(const QImage& image, const QString& path)
{
    return image.convertToFormat(QImage::Format_RGB888).save(path, "BMP");
}
