#pragma once

#include <QIcon>
#include <QImage>

#include <vector>

// The bitmap file with white made transparent; a null image when the file
// is missing or refused.
QImage ReadWhiteMaskedImage(const char* fileName);

// The echelon symbols of "Resources/Orgs.bmp", 18 x 12 pixels, one per
// echelon in echelon order; empty when the bitmap cannot be read.
std::vector<QIcon> LoadEchelonIcons();
