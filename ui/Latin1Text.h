#pragma once

#include "CStr.h"

#include <QString>

// Names, keys and chat travel and are stored as 8-bit text: a character
// outside Latin-1 becomes "?".
inline CStr ToLatin1Str(const QString& text)
{
    return CStr(text.toLatin1().constData());
}

inline QString FromLatin1Str(const CStr& text)
{
    return QString::fromLatin1(text.GetText());
}
