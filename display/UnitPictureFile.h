#pragma once

#include <string>

// Where the picture of a kind of unit lies: "<nation token>/Units/<file>",
// the file made from the component name. The art generator writes the
// pictures under these names and the hex information window finds them.

// The component name as a file name, without ".bmp": a double quote becomes
// "in", an apostrophe before a digit "19", "*" "+" and "/" "-".
std::string UnitPictureFileName(const std::string& component);

// One shortening step on a picture file name ("<name>.bmp"), the first that
// changes it: a nation prefix at the start, then a year, a " (3)"-like
// suffix, a company-size word before "." or a blank, a " - A<letter>" or
// " - <letter>" before "."; false when none applies.
bool ShortenUnitPictureName(std::string& fileName);

// The unit picture file of the nationality and component that exists,
// shortening the name until one does; empty when none exists.
std::string FindUnitPictureFile(int nationality, const std::string& component);
