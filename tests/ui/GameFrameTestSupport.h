#pragma once

#include "CFileSelDialog.h"
#include "CGame.h"
#include "CMainFrame.h"
#include "CMainStatusBar.h"
#include "CObUnit.h"
#include "DialogControls.h"
#include "FrameTestSupport.h"
#include "GameStartup.h"
#include "QtTestApplication.h"
#include "multiplayer/RecordTexts.h"

#include <QApplication>
#include <QListWidget>
#include <QSettings>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

// A main frame whose play mode a test may set.
class CPlayModeFrame : public CMainFrame {
public:
    using CMainFrame::CMainFrame;
    using CModeFrame::SetPlayMode;
};

// Main frames started in the run folder with settings of their own, and a
// folder for the files a test writes.
class GameFrameTest : public testing::Test, public CWithQtApplication {
protected:
    GameFrameTest()
    {
        InitialiseGameSettings();
        std::filesystem::create_directories(m_folder);
    }
    ~GameFrameTest() override { std::filesystem::remove_all(m_folder); }

    // A created frame, shown and started: the start file is a scenario, or
    // a battle with the open flag. Set the answers to what the start asks
    // first; the prompt for a file is off unless asked for.
    std::unique_ptr<CPlayModeFrame> MakeFrame(const char* startFile = "", bool open = false, bool prompt = false)
    {
        QSettings().setValue("Options/prompt", prompt ? 1 : 0);
        auto frame = std::make_unique<CPlayModeFrame>(startFile, START_NORMAL, open);
        EXPECT_TRUE(frame->Create("Brackenridge"));
        frame->resize(1000, 700);
        frame->show();
        QApplication::processEvents();
        return frame;
    }

    // Starts the shipped scenario (or another) with the start options and
    // its command report accepted.
    bool StartScenario(CPlayModeFrame& frame, const char* file = "Marrach.scn")
    {
        m_answers.m_dialogs.ThenAccept();
        m_answers.m_dialogs.ThenAccept();
        return frame.OpenScenario(file);
    }

    std::string Path(const char* name) const { return (m_folder / name).string(); }

    static int CountUnitsOnMap(const CGame& game)
    {
        int count = 0;
        for (int x = 0; x < game.m_map.GetWidth(); ++x)
            for (int y = 0; y < game.m_map.GetHeight(); ++y)
                count += game.GetStackAt(x, y).GetCount();
        return count;
    }

    // Every unit on the map as "id x y", column by column.
    static std::vector<std::string> UnitHexes(const CGame& game)
    {
        std::vector<std::string> units;
        for (int x = 0; x < game.m_map.GetWidth(); ++x)
            for (int y = 0; y < game.m_map.GetHeight(); ++y)
                for (const CPlacedUnit& unit : game.GetStackAt(x, y))
                    units.push_back(std::to_string(unit.m_unit ? unit.m_unit->m_id : -1) + " " + std::to_string(x) +
                                    " " + std::to_string(y));
        return units;
    }

    static std::string StatusText(CPlayModeFrame& frame) { return frame.GetStatusBar().GetMessageText().toStdString(); }

    // Plays the replay on until it ends or pauses: until its timer is off.
    static void PlayOn(CPlayModeFrame& frame)
    {
        for (int pass = 0; pass < 100000 && frame.IsTimerSet(CModeFrame::TIMER_REPLAY); ++pass)
            QApplication::processEvents(QEventLoop::AllEvents, 5);
    }

    // Moves a stack of the side to move one hex and updates the spotting
    // there, as a move does, and sends the move.
    static bool MoveAStack(CPlayModeFrame& frame)
    {
        CGame& game = frame.GetGame();
        const int side = game.m_turnRecord.m_side;
        for (int x = 0; x < game.m_map.GetWidth(); ++x) {
            for (int y = 0; y < game.m_map.GetHeight(); ++y) {
                if (game.GetHexSide(x, y) != side)
                    continue;
                for (int direction = CHexDirection::UP; direction <= CHexDirection::UP_LEFT; direction <<= 1) {
                    int nx = 0;
                    int ny = 0;
                    int all[] = {0};
                    if (!game.m_map.GetNeighbour(direction, x, y, nx, ny) ||
                        !game.MoveSelectedUnits(x, y, nx, ny, all, 1).IsEmpty())
                        continue;
                    game.UpdateHexSpotting(nx, ny);
                    frame.SendMove(x, y, nx, ny);
                    return true;
                }
            }
        }
        return false;
    }

    std::filesystem::path m_folder = std::filesystem::temp_directory_path() /
                                     ("game-frame-" + std::to_string(QCoreApplication::applicationPid()) + "-" +
                                      testing::UnitTest::GetInstance()->current_test_info()->name());
    CTemporarySettings m_settings;
    CDialogAnswers m_answers;
};
