/*
 * Builds the editor's icons from bitmap files, each kind at its own fixed offset in one list. A
 * bitmap goes through ReadMaskedImage and then ToIcon, so one that cannot be read ends as an empty
 * icon, or as the star in the case of a flag. The list has IMAGE_COUNT entries whatever is
 * missing.
 */
#include "EditorImages.h"

#include "ArtLayout.h"
#include "CDibFile.h"
#include "Vocabulary.h"

#include <QImage>
#include <QPixmap>

#include <string>

namespace {

// The DIB with white made transparent; null when it was not read.
QImage ReadMaskedImage(const char* fileName)
{
    const CDibFile dib(fileName);
    if (dib.IsEmpty())
        return {};
    QImage image(dib.GetWidth(), dib.GetHeight(), QImage::Format_ARGB32);
    for (int y = 0; y < dib.GetHeight(); ++y)
        for (int x = 0; x < dib.GetWidth(); ++x) {
            const ColourRef colour = dib.GetColourAt(x, y);
            const QColor pixel(RedOf(colour), GreenOf(colour), BlueOf(colour));
            // Only pure white (255, 255, 255) is cleared; 254, 255, 255 stays opaque.
            image.setPixelColor(x, y, pixel == Qt::white ? QColor(Qt::transparent) : pixel);
        }
    return image;
}

QIcon ToIcon(const QImage& image)
{
    return image.isNull() ? QIcon() : QIcon(QPixmap::fromImage(image));
}

} // namespace

std::vector<QIcon> BuildImageList()
{
    std::vector<QIcon> images(IMAGE_COUNT);
    // The star is loaded first because the flag loop falls back on it.
    images[IMAGE_STAR] = ToIcon(ReadMaskedImage("Resources/Star.bmp"));
    const QImage echelons = ReadMaskedImage("Resources/Orgs.bmp");
    // Picture n starts at x = n * FLAG_WIDTH in the strip. Without a strip the loop does not run
    // and these entries stay empty icons.
    for (int echelon = 0; echelon < art::ECHELON_IMAGES && !echelons.isNull(); ++echelon)
        images[IMAGE_FIRST_ECHELON + echelon] =
            ToIcon(echelons.copy(echelon * art::FLAG_WIDTH, 0, art::FLAG_WIDTH, art::FLAG_HEIGHT));
    for (int nationality = 0; nationality < NATIONALITY_COUNT; ++nationality) {
        const std::string name = std::string(GetNationalityToken(nationality)) + "/Flag.bmp";
        const QImage flag = ReadMaskedImage(name.c_str());
        images[IMAGE_FIRST_FLAG + nationality] = flag.isNull() ? images[IMAGE_STAR] : ToIcon(flag);
    }
    return images;
}
