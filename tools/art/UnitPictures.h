#pragma once

#include <QString>
#include <QStringList>

class ArtOutput;

// One picture per nation and component of the given order-of-battle files,
// under the name the hex information window looks for (UnitPictureFile.h).
// False when a file cannot be read.
bool WriteUnitPictures(ArtOutput& out, const QStringList& orderOfBattleFiles);
