/*
 * Copies a CDibFile pixel by pixel into a 32-bit QImage, so the result does not depend on the file
 * object afterwards.
 */
#include "DibImage.h"

#include "CDibFile.h"

QImage LoadDibImage(const char* fileName)
{
    const CDibFile dib(fileName);
    if (dib.IsEmpty())
        return {};
    QImage image(dib.GetWidth(), dib.GetHeight(), QImage::Format_RGB32);
    for (int y = 0; y < dib.GetHeight(); ++y)
        for (int x = 0; x < dib.GetWidth(); ++x) {
            const ColourRef colour = dib.GetColourAt(x, y);
            image.setPixelColor(x, y, QColor(RedOf(colour), GreenOf(colour), BlueOf(colour)));
        }
    return image;
}
