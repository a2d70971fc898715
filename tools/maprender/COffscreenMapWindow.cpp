#include "COffscreenMapWindow.h"

#include "CSurface.h"

#include <QApplication>
#include <QDir>

#include <cstdlib>
#include <fstream>

bool UseOffscreenScreen(int width, int height, std::string& error)
{
    const std::string path = QDir::tempPath().toStdString() + "/brackenridge-offscreen-" + std::to_string(width) +
                             "x" + std::to_string(height) + ".json";
    std::ofstream config(path, std::ios::trunc);
    config << "{\"screens\": [{\"name\": \"map\", \"x\": 0, \"y\": 0, \"width\": " << width
           << ", \"height\": " << height << ", \"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": 1}]}\n";
    config.close();
    if (!config) {
        error = "cannot write " + path;
        return false;
    }
    const std::string platform = "offscreen:configfile=" + path;
    setenv("QT_QPA_PLATFORM", platform.c_str(), 1);
    return true;
}

COffscreenMapWindow::COffscreenMapWindow(CGameCore& game, int clientWidth, int clientHeight) : m_view(game)
{
    m_view.Create(&m_frame);
    // The client area is the window less its frame and scroll bars.
    m_view.resize(clientWidth, clientHeight);
    const CPixelSize client = m_view.GetClientSize();
    m_view.resize(2 * clientWidth - client.width, 2 * clientHeight - client.height);
    m_frame.resize(m_view.size());
    m_frame.show();
    QApplication::processEvents();
}

QImage COffscreenMapWindow::GetPicture() const
{
    const CSurface* buffer = m_view.GetCompositionBuffer();
    if (!buffer)
        return {};
    const CPixelSize client = m_view.GetClientSize();
    return buffer->GetImage().copy(0, 0, client.width, client.height).convertToFormat(QImage::Format_RGB32);
}
