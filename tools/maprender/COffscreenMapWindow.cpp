/*
 * Starts a scenario and lays out a map view of an exact client size, from which pictures are
 * copied. A QApplication must exist before the window is built, because the constructor shows
 * widgets and processes their events.
 */
#include "COffscreenMapWindow.h"

#include "CGame.h"
#include "CSurface.h"
#include "GameStartup.h"

#include <QApplication>

#include <fstream>

std::unique_ptr<CGame> StartScenarioFile(const std::string& fileName)
{
    InitialiseGameSettings();
    auto game = std::make_unique<CGame>();
    std::ifstream scenario(fileName);
    const int computerRun[2] = {0, 0};
    const bool aiFog[2] = {false, false};
    if (!scenario || !game->StartScenario(scenario, computerRun, aiFog, 0))
        return nullptr;
    return game;
}

COffscreenMapWindow::COffscreenMapWindow(CGame& game, int clientWidth, int clientHeight) : m_view(game)
{
    m_view.Create(&m_frame);
    m_view.resize(clientWidth, clientHeight);
    m_frame.resize(m_view.size());
    m_frame.show();
    QApplication::processEvents();
    // The client area is the window less its frame and scroll bars, which
    // are known once the window is laid out.
    const CPixelSize client = m_view.GetClientSize();
    // Adds what the first layout lost to the size asked for: if 1280 gave a client width of 1264,
    // the view becomes 2 * 1280 - 1264 = 1296 wide.
    m_view.resize(2 * clientWidth - client.width, 2 * clientHeight - client.height);
    m_frame.resize(m_view.size());
    QApplication::processEvents();
    m_view.SetGroundCondition(game.m_groundCondition, false);
    m_view.ResetView();
}

QImage COffscreenMapWindow::GetPicture() const
{
    const CSurface* buffer = m_view.GetCompositionBuffer();
    if (!buffer)
        return {};
    const CPixelSize client = m_view.GetClientSize();
    // copy() detaches the picture from the buffer, so later drawing leaves it unchanged.
    return buffer->GetImage().copy(0, 0, client.width, client.height).convertToFormat(QImage::Format_RGB32);
}
