#pragma once

#include "CComponentDef.h"

#include <filesystem>

class QWidget;

// Writes a nation's definitions over its "Units.dat". A file that was not
// read to its end is left as it is, with a warning naming it, as writing it
// would lose its unread lines; a failed write is told. Answers whether the
// file was written.
bool SaveComponentFile(QWidget* owner, const char* caption, const CComponentDefList& list, bool readWhole,
                       const std::filesystem::path& base, int nationality);
