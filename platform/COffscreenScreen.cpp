/*
 * Writes a JSON description of one screen to a temporary file and names that file in
 * QT_QPA_PLATFORM, which Qt reads when the application object is made. The constructor stops at
 * the first failure and leaves the variable untouched; IsReady then reports the stored reason.
 */
#include "COffscreenScreen.h"

#include <QDir>

#include <cstdlib>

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
    // Flushed because the platform opens the file by its name while this object still holds it
    // open.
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
