/*
 * Checks the file names CSoundChooser hands out, both those drawn at random and those fixed by a
 * unit, an arrival or an attack. The fixture fills a temporary sounds folder and a background
 * folder before a test body runs; the random tests then build a CSoundCatalog over the two folders
 * and a seeded chooser over that catalogue. Their draws are compared with the files on disk or
 * with the draws of a second chooser. The name tests need none of this: they call static functions
 * with tables of inputs and expected results.
 */
#include "CObUnit.h"
#include "CReinforcementGroup.h"
#include "CSoundCatalog.h"
#include "CSoundChooser.h"
#include "QtTestApplication.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

// A sounds folder and a background folder holding the named files (empty:
// the catalogue only counts them).
class SoundChooserTest : public testing::Test, public CWithQtApplication {
protected:
    // The numbering has a gap: 3Weapon2.wav is absent, so 3Weapon3.wav lies beyond it and is
    // expected never to be drawn. assault3.wav differs from its neighbours in its first letter's
    // case and is expected to stay out too, while Mine.wav carries no number at all.
    SoundChooserTest()
    {
        QDir().mkpath(Sounds());
        QDir().mkpath(Background());
        for (const char* name : {"3Weapon0.wav", "3Weapon1.wav", "3Weapon3.wav", "3Explosion0.wav", "3Explosion1.wav",
                                 "Assault0.wav", "Assault1.wav", "Assault2.wav", "assault3.wav", "Mine.wav"})
            Touch(Sounds() + "/" + name);
        for (const char* name : {"Backg0.wav", "Backg1.wav"})
            Touch(Background() + "/" + name);
    }
    QString Sounds() const { return m_root.path() + "/sounds"; }
    QString Background() const { return m_root.path() + "/background"; }
    // Opening for writing creates the file, and the temporary QFile closes it at the end of the
    // statement.
    static void Touch(const QString& path) { QFile(path).open(QIODevice::WriteOnly); }

    // Removes the folder and its contents when the fixture is destroyed. Google Test builds a new
    // fixture for each test, so no files pass from one test to the next.
    QTemporaryDir m_root;
};

TEST_F(SoundChooserTest, EveryChoiceIsAFileTheCatalogueCountedAndEachOfThemComesUp)
{
    // The byte arrays made by toLocal8Bit live until the end of this statement, so their pointers
    // are good for the constructor call and no longer.
    const CSoundCatalog catalogue(Sounds().toLocal8Bit().constData(), Background().toLocal8Bit().constData());
    CSoundChooser chooser(catalogue);
    // A fixed seed makes the draws repeatable, so a failure can be reproduced.
    chooser.SetSeed(11);
    struct {
        const char* kind;
        std::function<std::string()> choose;
        QString folder;
        std::set<std::string> files; // empty: the kind has nothing to play
    } const kinds[] = {
        {"firing of class 3", [&] { return chooser.ChooseWeaponSound(3, true); }, Sounds(),
         {"3Weapon0.wav", "3Weapon1.wav"}},
        {"impact of class 3", [&] { return chooser.ChooseWeaponSound(3, false); }, Sounds(),
         {"3Explosion0.wav", "3Explosion1.wav"}},
        {"firing of class 5", [&] { return chooser.ChooseWeaponSound(5, true); }, Sounds(), {}},
        {"class 24 is no class", [&] { return chooser.ChooseWeaponSound(24, true); }, Sounds(), {}},
        {"assault", [&] { return chooser.ChooseAssaultSound(); }, Sounds(),
         {"Assault0.wav", "Assault1.wav", "Assault2.wav"}},
        {"mine without numbered files", [&] { return chooser.ChooseMineSound(); }, Sounds(), {"Mine.wav"}},
        {"background", [&] { return chooser.ChooseBackgroundTrack(); }, Background(), {"Backg0.wav", "Backg1.wav"}},
    };
    for (const auto& kind : kinds) {
        std::set<std::string> chosen;
        // With even odds among three files, the chance that one given file is missing after 200
        // draws is (2/3)^200, which is practically zero.
        for (int i = 0; i < 200; ++i)
            chosen.insert(kind.choose());
        if (kind.files.empty()) {
            // A kind with nothing to play must give the same single answer on every draw, so the
            // set shrinks to one element.
            EXPECT_EQ(chosen, std::set<std::string>{""}) << kind.kind;
            continue;
        }
        // Equality of the sets works both ways: no unexpected file was drawn, and each expected
        // one came up at least once.
        EXPECT_EQ(chosen, kind.files) << kind.kind;
        // The chooser returns bare names, so each is looked up in the folder of its own kind.
        for (const std::string& file : chosen)
            EXPECT_TRUE(QFileInfo::exists(kind.folder + "/" + QString::fromStdString(file))) << file;
    }
}

// Two choosers with the same seed must play the same tracks even though one of them draws other
// sounds in between. With one shared generator those extra draws would shift the second sequence
// and the comparison would fail.
TEST_F(SoundChooserTest, EachKindDrawsFromAGeneratorOfItsOwn)
{
    const CSoundCatalog catalogue(Sounds().toLocal8Bit().constData(), Background().toLocal8Bit().constData());
    CSoundChooser alone(catalogue);
    CSoundChooser mixed(catalogue);
    alone.SetSeed(5);
    mixed.SetSeed(5);
    std::vector<std::string> tracks[2];
    for (int i = 0; i < 40; ++i) {
        tracks[0].push_back(alone.ChooseBackgroundTrack());
        mixed.ChooseAssaultSound();
        // Alternates firing on even passes with impact on odd ones, so both kinds of weapon draw
        // are mixed in.
        mixed.ChooseWeaponSound(3, i % 2 == 0);
        mixed.ChooseMineSound();
        tracks[1].push_back(mixed.ChooseBackgroundTrack());
    }
    EXPECT_EQ(tracks[0], tracks[1]);
    // Without this check a chooser that repeats one track for ever would also pass the comparison
    // above.
    EXPECT_NE(std::set<std::string>(tracks[0].begin(), tracks[0].end()).size(), 1u);
}

TEST(SoundChooserNamesTest, NamedSoundsFollowTheUnitTheGroupAndTheKindOfAttack)
{
    struct {
        EUnitType type;
        bool jet;
        const char* sound;
    } const airUnits[] = {
        {BO, false, "Bomber.wav"},    {BO, true, "JetBomber.wav"},       {HBO, false, "Bomber.wav"},
        {HBO, true, "JetBomber.wav"}, {RA, false, "AirRecon.wav"},       {RA, true, "JetAirRecon.wav"},
        {FI, false, "Fighter.wav"},   {FI, true, "JetFighter.wav"},      {INF, true, "JetFighter.wav"},
    };
    // The INF row expects the same name as a jet FI, which pins down what a type outside the
    // bomber and reconnaissance rows gets.
    for (const auto& c : airUnits) {
        CObUnit unit(NATIONALITY_AMERICAN, ECHELON_DIVISION, nullptr);
        unit.m_type = c.type;
        // Assigned, not combined with what the constructor left, so the row alone decides whether
        // the unit is a jet.
        unit.m_abilities = c.jet ? ABILITY_JET : 0;
        EXPECT_STREQ(CSoundChooser::GetAirUnitSound(unit), c.sound) << c.type << " " << c.jet;
    }
    struct {
        unsigned int flags;
        const char* sound;
    } const arrivals[] = {
        {0, nullptr},
        {ARRIVAL_PARA, "Airborne.wav"},
        {ARRIVAL_GLIDER, "Glider.wav"},
        {ARRIVAL_AMPHIB, "Amphibious.wav"},
        {ARRIVAL_HELI, "Helicopter.wav"},
        {ARRIVAL_PARA | ARRIVAL_HELI, "Airborne.wav"},
        {ARRIVAL_AMPHIB | ARRIVAL_HELI, "Amphibious.wav"},
        {0x10, nullptr},
    };
    // The rows with two flags fix the precedence: PARA wins over HELI, and so does AMPHIB.
    // EXPECT_STREQ takes two null pointers as equal but a null and an empty string as different,
    // so the rows without a sound demand a real null.
    for (const auto& c : arrivals)
        EXPECT_STREQ(CSoundChooser::GetArrivalSound(c.flags), c.sound) << c.flags;
    EXPECT_STREQ(CSoundChooser::GetBombSound(true), "Carpet.wav");
    EXPECT_STREQ(CSoundChooser::GetBombSound(false), "Bomb.wav");
    EXPECT_STREQ(CSoundChooser::GetInterceptionSound(true), "Interception.wav");
    EXPECT_STREQ(CSoundChooser::GetInterceptionSound(false), "SAM.wav");
}

// The comparison is strict: 4 against 2 turns REC into AT, while 3 against 3 leaves it REC. ARM at
// 5 against 1 keeps its class, so a harder attack alone is not enough.
TEST(SoundChooserNamesTest, AReconUnitWithTheHarderAttackFiresAsAntiTank)
{
    struct {
        EUnitType type;
        int hard;
        int soft;
        int weaponClass;
    } const cases[] = {
        {REC, 4, 2, AT}, {REC, 2, 4, REC}, {REC, 3, 3, REC}, {ARM, 5, 1, ARM}, {INF, 0, 0, INF},
    };
    for (const auto& c : cases) {
        CObUnit unit(NATIONALITY_AMERICAN, ECHELON_DIVISION, nullptr);
        unit.m_type = c.type;
        unit.m_hardAttack = c.hard;
        unit.m_softAttack = c.soft;
        EXPECT_EQ(CSoundChooser::GetWeaponClass(unit), c.weaponClass) << c.type << " " << c.hard << "/" << c.soft;
    }
}

} // namespace
