/*
 * Picks sound names and plays nothing itself. For a numbered kind it asks the catalogue for the
 * count, draws a number with that kind's generator and builds the name from it; the other sounds
 * are fixed names chosen by a unit's type or by flags. A count of zero returns before the draw, so
 * it neither creates nor advances a generator.
 */
#include "CSoundChooser.h"

#include "CObUnit.h"
#include "CReinforcementGroup.h"
#include "CSoundCatalog.h"
#include "MediaLayout.h"

CSoundChooser::CSoundChooser(const CSoundCatalog& catalogue) : m_catalogue(catalogue) {}

int CSoundChooser::Choose(std::optional<CRandom>& generator, int count)
{
    if (!generator)
        generator.emplace();
    // The cast cuts off the fraction, so numbers start at 0: a count of 5 and a next value of 0.73
    // give 3.65 and so 3.
    return static_cast<int>(count * generator->Next());
}

void CSoundChooser::SetSeed(int seed)
{
    // Replaces generators already in use too, so their sequences start over. All four get the same
    // seed but advance separately.
    for (std::optional<CRandom>* generator :
         {&m_mineGenerator, &m_backgroundGenerator, &m_assaultGenerator, &m_weaponGenerator})
        generator->emplace(seed);
}

std::string CSoundChooser::ChooseWeaponSound(int weaponClass, bool firing)
{
    const int count = m_catalogue.GetWeaponCount(weaponClass);
    if (count == 0)
        return {};
    return media::NumberedName(firing ? media::WEAPON_SOUND : media::EXPLOSION_SOUND, weaponClass,
                               Choose(m_weaponGenerator, count));
}

std::string CSoundChooser::ChooseMineSound()
{
    const int count = m_catalogue.GetMineCount();
    if (count == 0)
        return media::MINE_FALLBACK_SOUND;
    return media::NumberedName(media::MINE_SOUND, Choose(m_mineGenerator, count));
}

std::string CSoundChooser::ChooseAssaultSound()
{
    const int count = m_catalogue.GetAssaultCount();
    if (count == 0)
        return {};
    return media::NumberedName(media::ASSAULT_SOUND, Choose(m_assaultGenerator, count));
}

std::string CSoundChooser::ChooseBackgroundTrack()
{
    const int count = m_catalogue.GetBackgroundCount();
    if (count == 0)
        return {};
    return media::NumberedName(media::BACKGROUND_SOUND, Choose(m_backgroundGenerator, count));
}

int CSoundChooser::GetWeaponClass(const CObUnit& unit)
{
    // A hard attack of 6 against a soft attack of 4 gives AT; equal values leave the unit REC.
    if (unit.m_type == REC && unit.m_hardAttack > unit.m_softAttack)
        return AT;
    return unit.m_type;
}

const char* CSoundChooser::GetBombSound(bool carpet)
{
    return carpet ? media::CARPET_BOMB_SOUND : media::BOMB_SOUND;
}

const char* CSoundChooser::GetInterceptionSound(bool byAirUnits)
{
    return byAirUnits ? media::INTERCEPTION_SOUND : media::SAM_SOUND;
}

const char* CSoundChooser::GetAirUnitSound(const CObUnit& unit)
{
    const bool jet = unit.HasAbility(ABILITY_JET);
    switch (unit.m_type) {
    case BO:
    case HBO:
        return jet ? media::JET_BOMBER_SOUND : media::BOMBER_SOUND;
    case RA:
        return jet ? media::JET_AIR_RECON_SOUND : media::AIR_RECON_SOUND;
    // Every type not named above gets a fighter sound, so a new air type needs its own case to
    // sound different.
    default:
        return jet ? media::JET_FIGHTER_SOUND : media::FIGHTER_SOUND;
    }
}

const char* CSoundChooser::GetArrivalSound(unsigned int arrivalFlags)
{
    // The order of the tests decides when several flags are set: para together with heli gives the
    // airborne sound.
    if (arrivalFlags & ARRIVAL_PARA)
        return media::AIRBORNE_SOUND;
    if (arrivalFlags & ARRIVAL_GLIDER)
        return media::GLIDER_SOUND;
    if (arrivalFlags & ARRIVAL_AMPHIB)
        return media::AMPHIBIOUS_SOUND;
    if (arrivalFlags & ARRIVAL_HELI)
        return media::HELICOPTER_SOUND;
    return nullptr;
}
