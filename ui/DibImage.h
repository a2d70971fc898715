#pragma once

#include <QImage>

// A BMP file of the program read into an image; a null image when it is
// missing or cannot be read.
QImage LoadDibImage(const char* fileName);
