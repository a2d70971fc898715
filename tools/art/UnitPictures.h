#pragma once

#include <QString>
#include <QStringList>

class ArtOutput;

// One picture per nation and component of the given order-of-battle files,
// as "<nation>/Units/<component>.bmp". False when a file cannot be read.
bool WriteUnitPictures(ArtOutput& out, const QStringList& orderOfBattleFiles);

// The file name of a component's picture: a double quote becomes "in", an
// apostrophe before a digit "19", "*" "+" and "/" "-".
QString UnitPictureFileName(const QString& component);
