#pragma once

#include "CMapView.h"
#include "COffscreenScreen.h"

#include <QImage>
#include <QWidget>

#include <memory>
#include <string>

class CGame;

// Sets the game's process-wide values and starts the scenario file with
// people playing both sides; null when it cannot be read.
std::unique_ptr<CGame> StartScenarioFile(const std::string& fileName);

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
