#pragma once

#include <QTemporaryFile>

#include <string>

// Gives the offscreen platform one screen of the given size, so that the map
// window's buffers (screen-sized) hold a window of that size: a screen
// description in a temporary file of its own, removed with this object. Make
// it before the application object and keep it while that is being made.
class COffscreenScreen {
public:
    COffscreenScreen(int width, int height);
    // False, with the reason, when the description could not be written.
    bool IsReady(std::string& error) const;

private:
    QTemporaryFile m_config;
    std::string m_error;
};
