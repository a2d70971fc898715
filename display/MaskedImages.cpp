/*
 * Reads bitmap files into QImages and swaps one colour for transparency or for another colour. The
 * readers start from LoadDibImage, whose null image on failure passes through them unchanged, and
 * LoadStripIcons cuts a masked image into icons.
 */
#include "MaskedImages.h"

#include "ArtLayout.h"
#include "CDibFile.h"

#include <QColor>
#include <QPixmap>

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

QImage ReadImageWithWhiteAs(const char* fileName, const QColor& white)
{
    // RGB32 has no alpha, so the image becomes ARGB32 before a transparent colour is written. A
    // null image has height 0 and skips the loops.
    QImage image = LoadDibImage(fileName).convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == Qt::white)
                image.setPixelColor(x, y, white);
    return image;
}

QImage ReadWhiteMaskedImage(const char* fileName)
{
    return ReadImageWithWhiteAs(fileName, Qt::transparent);
}

QImage ReadKeyedImage(const char* fileName)
{
    QImage image = LoadDibImage(fileName).convertToFormat(QImage::Format_ARGB32);
    if (image.isNull())
        return image;
    // The key is copied before the loop, which clears this first pixel at once.
    const QRgb key = image.pixel(0, 0);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == key)
                image.setPixel(x, y, qRgba(0, 0, 0, 0));
    return image;
}

std::vector<QIcon> LoadStripIcons(const char* fileName, int count)
{
    std::vector<QIcon> icons;
    const QImage strip = ReadWhiteMaskedImage(fileName);
    if (strip.isNull())
        return icons;
    // Image 2 starts at x = 36. QImage::copy fills what lies beyond the strip with transparent
    // pixels, so too large a count gives blank icons, not a failure.
    for (int i = 0; i < count; ++i)
        icons.emplace_back(QPixmap::fromImage(strip.copy(i * art::FLAG_WIDTH, 0, art::FLAG_WIDTH, art::FLAG_HEIGHT)));
    return icons;
}

std::vector<QIcon> LoadEchelonIcons()
{
    return LoadStripIcons("Resources/Orgs.bmp", art::ECHELON_IMAGES);
}
