#pragma once

#include <functional>
#include <string>

class QWidget;

// A full-screen video or picture the frame shows modally on its backdrop.
struct CFullScreenMediaRequest {
    enum EKind { VIDEO, PICTURE };
    EKind kind;
    std::string file;
    std::string sound; // the picture's sound; empty for none
    int closeDelay;    // milliseconds, the picture's without a sound
};

// Plays the video on the backdrop until it ends.
void PlayFullScreenVideo(QWidget* backdrop, const std::string& file);
// Shows the picture on the backdrop with its sound (null for none) until
// the sound has played, or the delay has passed without one.
void ShowFullScreenPicture(QWidget* backdrop, const std::string& file, const char* sound, int closeDelay);

// Where full-screen media go instead of the screen (tests: nothing waits);
// an empty function restores the screen.
using FullScreenMediaSink = std::function<void(const CFullScreenMediaRequest& request)>;
void SetFullScreenMediaSink(FullScreenMediaSink sink);
