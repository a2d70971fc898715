#pragma once

#include <QString>

class ArtOutput;

// A small sample map put together from the finished sheets the way the map
// window places their cells, in the 2D and the 3D view, so that joins across
// hexsides can be judged. Written as a PNG beside the contact sheets.
bool WriteMapPreview(const ArtOutput& out, const QString& folder);
