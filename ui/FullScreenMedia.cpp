/*
 * Shows full-screen media modally, or hands the request to a replacement function when one is set;
 * then no dialog is built and the call returns as soon as that function does.
 */
#include "FullScreenMedia.h"

#include "CPictureDialog.h"
#include "CVideoDialog.h"

namespace {
FullScreenMediaSink& Sink()
{
    static FullScreenMediaSink sink;
    return sink;
}
}

void SetFullScreenMediaSink(FullScreenMediaSink sink)
{
    Sink() = std::move(sink);
}

void PlayFullScreenVideo(QWidget* backdrop, const std::string& file)
{
    if (Sink()) {
        Sink()({CFullScreenMediaRequest::VIDEO, file, {}, 0});
        return;
    }
    CVideoDialog dialog(backdrop, file.c_str());
    dialog.exec();
}

void ShowFullScreenPicture(QWidget* backdrop, const std::string& file, const char* sound, int closeDelay)
{
    if (Sink()) {
        // A null sound becomes an empty string here, because std::string cannot be built from
        // null.
        Sink()({CFullScreenMediaRequest::PICTURE, file, sound ? sound : "", closeDelay});
        return;
    }
    CPictureDialog dialog(backdrop, sound, file.c_str(), closeDelay);
    dialog.exec();
}
