/*
 * Sets the variable only when absent; an empty value counts as present.
 */
#include "MediaBackend.h"

#include <QByteArray>
#include <QtGlobal>

void SelectMediaBackend()
{
    if (!qEnvironmentVariableIsSet("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", QByteArray("ffmpeg"));
}
