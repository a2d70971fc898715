/*
 * Builds the tree's icon list at a fixed length, so that a bitmap that cannot be read leaves the
 * other indices where they are.
 */
#include "OrganizationImages.h"

#include "MaskedImages.h"
#include "Vocabulary.h"

#include <QImage>
#include <QPixmap>

#include <string>

namespace {

QIcon ToIcon(const QImage& image)
{
    return image.isNull() ? QIcon() : QIcon(QPixmap::fromImage(image));
}

} // namespace

std::vector<QIcon> LoadOrganizationImages()
{
    std::vector<QIcon> images(IMAGE_COUNT);
    // The star is loaded first because the flag loop copies it for nations without a flag.
    images[IMAGE_STAR] = ToIcon(ReadWhiteMaskedImage("Resources/Star.bmp"));
    const std::vector<QIcon> echelons = LoadEchelonIcons();
    for (std::size_t echelon = 0; echelon < echelons.size(); ++echelon)
        images[IMAGE_FIRST_ECHELON + echelon] = echelons[echelon];
    for (int nationality = 0; nationality < NATIONALITY_COUNT; ++nationality) {
        const std::string name = std::string(GetNationalityToken(nationality)) + "/Flag.bmp";
        const QImage flag = ReadWhiteMaskedImage(name.c_str());
        // Nationality 3 lands in slot 16; the 49 slots have room for 36 nations.
        images[IMAGE_FIRST_FLAG + nationality] = flag.isNull() ? images[IMAGE_STAR] : ToIcon(flag);
    }
    return images;
}
