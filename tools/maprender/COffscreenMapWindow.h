#pragma once

#include "CMapView.h"

#include <QImage>
#include <QTemporaryFile>
#include <QWidget>

#include <memory>
#include <string>

class CGame;

// Sets the game's process-wide values and starts the scenario file with
// people playing both sides; null when it cannot be read.
std::unique_ptr<CGame> StartScenarioFile(const std::string& fileName);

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

// The real map window over a game state, created as the child of a frame of
// its own and laid out so that its client area has the asked size, showing
// the game's map as a new scenario under its ground condition.
class COffscreenMapWindow {
public:
    COffscreenMapWindow(CGame& game, int clientWidth, int clientHeight);

    CMapView& GetView() { return m_view; }
    // The client area as the composition buffer holds it.
    QImage GetPicture() const;

private:
    QWidget m_frame;
    CMapView m_view; // a child of m_frame, destroyed first
};
