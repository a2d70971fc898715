#include "MaskedImages.h"

#include "ArtLayout.h"
#include "CDibFile.h"

#include <QColor>
#include <QPixmap>

QImage ReadWhiteMaskedImage(const char* fileName)
{
    const CDibFile dib(fileName);
    if (dib.IsEmpty())
        return {};
    QImage image(dib.GetWidth(), dib.GetHeight(), QImage::Format_ARGB32);
    for (int y = 0; y < dib.GetHeight(); ++y)
        for (int x = 0; x < dib.GetWidth(); ++x) {
            const ColourRef colour = dib.GetColourAt(x, y);
            const QColor pixel(RedOf(colour), GreenOf(colour), BlueOf(colour));
            image.setPixelColor(x, y, pixel == Qt::white ? QColor(Qt::transparent) : pixel);
        }
    return image;
}

std::vector<QIcon> LoadEchelonIcons()
{
    std::vector<QIcon> icons;
    const QImage echelons = ReadWhiteMaskedImage("Resources/Orgs.bmp");
    if (echelons.isNull())
        return icons;
    for (int echelon = 0; echelon < art::ECHELON_IMAGES; ++echelon)
        icons.emplace_back(QPixmap::fromImage(
            echelons.copy(echelon * art::FLAG_WIDTH, 0, art::FLAG_WIDTH, art::FLAG_HEIGHT)));
    return icons;
}
