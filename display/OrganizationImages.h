#pragma once

#include <QIcon>

#include <vector>

// The images of the order of battle's tree items, 18 x 12 pixels with white
// transparent: 0 the star, 1..12 the echelon symbols in echelon order,
// 13 + nationality each nation's flag (the star where the nation has none).
constexpr int IMAGE_STAR = 0;
constexpr int IMAGE_FIRST_ECHELON = 1;
constexpr int IMAGE_FIRST_FLAG = 13;
constexpr int IMAGE_COUNT = 49;

// Reads "Resources/Star.bmp", "Resources/Orgs.bmp" and each nation folder's
// "Flag.bmp" from the working folder; a bitmap that is missing or refused
// leaves an empty icon (the star's stand-in for a flag).
std::vector<QIcon> LoadOrganizationImages();
