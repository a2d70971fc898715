#include "CSoundCatalog.h"

#include <QFileInfo>

#include <string>

namespace {
// The numbered files "<folder>/<name>" that exist without a gap from 0; the
// name format takes the number, after the weapon class when it has one.
template <typename... Class>
int CountFiles(const char* folder, const char* format, Class... weaponClass)
{
    int count = 0;
    while (QFileInfo::exists(
        QString::fromLocal8Bit((std::string(folder) + "/" + media::NumberedName(format, weaponClass..., count)).c_str())))
        ++count;
    return count;
}
}

CSoundCatalog::CSoundCatalog(const char* soundsFolder, const char* backgroundFolder)
{
    for (int k = 0; k < media::WEAPON_CLASS_COUNT; ++k)
        m_weaponCounts[k] = CountFiles(soundsFolder, media::WEAPON_SOUND, k);
    m_assaultCount = CountFiles(soundsFolder, media::ASSAULT_SOUND);
    m_mineCount = CountFiles(soundsFolder, media::MINE_SOUND);
    m_backgroundCount = CountFiles(backgroundFolder, media::BACKGROUND_SOUND);
}

int CSoundCatalog::GetWeaponCount(int weaponClass) const
{
    return weaponClass >= 0 && weaponClass < media::WEAPON_CLASS_COUNT ? m_weaponCounts[weaponClass] : 0;
}
