#pragma once

#include "MediaLayout.h"

// How many numbered sound files of each kind exist, counted once at start-up
// so that the frame picks one at random without asking the disk again. A
// count n means that the files numbered 0 to n - 1 exist; the first missing
// number ends a count.
class CSoundCatalog {
public:
    // Counts the weapon classes, assault and mine sounds in the sounds
    // folder, then the background tracks in the background folder.
    CSoundCatalog(const char* soundsFolder, const char* backgroundFolder);

    // Also the count of the class's explosion sounds.
    int GetWeaponCount(int weaponClass) const;
    int GetAssaultCount() const { return m_assaultCount; }
    int GetMineCount() const { return m_mineCount; }
    int GetBackgroundCount() const { return m_backgroundCount; }

private:
    int m_weaponCounts[media::WEAPON_CLASS_COUNT] = {};
    int m_assaultCount = 0;
    int m_mineCount = 0;
    int m_backgroundCount = 0;
};
