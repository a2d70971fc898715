#pragma once

#include "CRandom.h"
#include "Vocabulary.h"

#include <optional>
#include <string>

class CObUnit;
class CSoundCatalog;

// Chooses the file of each sound the frame plays. A numbered kind is chosen
// at random among the files the catalogue counted, n files giving the whole
// part of n times the kind's generator's next value; mines, background
// tracks, assaults and weapons have a generator each, made and seeded from
// the clock at its first use, so no kind's draws change another's.
class CSoundChooser {
public:
    explicit CSoundChooser(const CSoundCatalog& catalogue);

    // A weapon class's firing or impact sound; empty when the class has none.
    std::string ChooseWeaponSound(int weaponClass, bool firing);
    // "Mine.wav" when no numbered mine sound exists.
    std::string ChooseMineSound();
    // Empty when there is none.
    std::string ChooseAssaultSound();
    std::string ChooseBackgroundTrack();

    // Seeds the four generators in place of the clock (tests).
    void SetSeed(int seed);

    // The weapon class of a firing unit: its type, but a recon unit whose
    // hard attack is greater than its soft attack fires as anti-tank.
    static int GetWeaponClass(const CObUnit& unit);
    static const char* GetBombSound(bool carpet);
    static const char* GetInterceptionSound(bool byAirUnits);
    static const char* GetAirUnitSound(const CObUnit& unit);
    // By the group's arrival flags, the first that is set; null for none.
    static const char* GetArrivalSound(unsigned int arrivalFlags);

private:
    // A number below the count from the generator, made at its first use.
    static int Choose(std::optional<CRandom>& generator, int count);

    const CSoundCatalog& m_catalogue;
    std::optional<CRandom> m_mineGenerator;
    std::optional<CRandom> m_backgroundGenerator;
    std::optional<CRandom> m_assaultGenerator;
    std::optional<CRandom> m_weaponGenerator;
};
