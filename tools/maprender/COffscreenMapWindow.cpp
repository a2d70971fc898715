#include "COffscreenMapWindow.h"

#include "CGame.h"
#include "CSurface.h"
#include "GameStartup.h"

#include <QApplication>
#include <QDir>

#include <cstdlib>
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

COffscreenScreen::COffscreenScreen(int width, int height)
    : m_config(QDir::tempPath() + "/brackenridge-offscreen-XXXXXX.json")
{
    if (!m_config.open()) {
        m_error = "cannot make a temporary file in " + QDir::tempPath().toStdString();
        return;
    }
    const std::string description = "{\"screens\": [{\"name\": \"map\", \"x\": 0, \"y\": 0, \"width\": " +
                                    std::to_string(width) + ", \"height\": " + std::to_string(height) +
                                    ", \"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": 1}]}\n";
    const qint64 size = static_cast<qint64>(description.size());
    if (m_config.write(description.data(), size) != size || !m_config.flush()) {
        m_error = "cannot write " + m_config.fileName().toStdString();
        return;
    }
    const std::string platform = "offscreen:configfile=" + m_config.fileName().toStdString();
    setenv("QT_QPA_PLATFORM", platform.c_str(), 1);
}

bool COffscreenScreen::IsReady(std::string& error) const
{
    error = m_error;
    return m_error.empty();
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
    return buffer->GetImage().copy(0, 0, client.width, client.height).convertToFormat(QImage::Format_RGB32);
}
