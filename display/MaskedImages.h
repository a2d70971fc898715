#pragma once

#include <QColor>
#include <QIcon>
#include <QImage>

#include <vector>

// A BMP file of the program read into an image; a null image when it is
// missing or cannot be read.
QImage LoadDibImage(const char* fileName);

// The bitmap file with white shown as the colour (a toolbar's button face),
// or made transparent; a null image when the file is missing or refused.
QImage ReadImageWithWhiteAs(const char* fileName, const QColor& white);
QImage ReadWhiteMaskedImage(const char* fileName);

// The bitmap file with the colour of its first pixel made transparent; a
// null image when the file is missing or refused.
QImage ReadKeyedImage(const char* fileName);

// The first images of a strip of 18 x 12 pixel images on white, white
// transparent; empty when the bitmap cannot be read.
std::vector<QIcon> LoadStripIcons(const char* fileName, int count);

// The echelon symbols of "Resources/Orgs.bmp", 18 x 12 pixels, one per
// echelon in echelon order; empty when the bitmap cannot be read.
std::vector<QIcon> LoadEchelonIcons();
