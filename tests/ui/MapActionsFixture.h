#pragma once

#include "CGame.h"
#include "CHexInfoWnd.h"
#include "CMainFrame.h"
#include "CMainStatusBar.h"
#include "CMapView.h"
#include "CObUnit.h"
#include "CRandom.h"
#include "CReportDialog.h"
#include "FrameTestSupport.h"
#include "GameStartup.h"
#include "MessageBox.h"
#include "QtTestApplication.h"
#include "display/UnitsFixture.h"

#include <QPlainTextEdit>
#include <QTimer>

#include <memory>
#include <string>
#include <vector>

// The game's window on the shipped scenario, with the local control, the
// Alt key and the play mode a test chooses; the records it would send go
// into a log.
class CMapActionFrame : public CMainFrame {
public:
    explicit CMapActionFrame(std::vector<std::string>& log)
        : CMainFrame("Marrach.scn", START_NORMAL, false), m_log(log)
    {
    }

    bool IsLocalControl() override { return m_local && CMainFrame::IsLocalControl(); }
    bool IsAltHeld() const override { return m_alt; }
    using CModeFrame::SetPlayMode;

    void SendFire(int firer, int fx, int fy, int marker, int tx, int ty, int animation) override
    {
        m_log.push_back("send fire " + std::to_string(firer) + " (" + std::to_string(fx) + "," + std::to_string(fy)
                        + ")->(" + std::to_string(tx) + "," + std::to_string(ty) + ") marker "
                        + std::to_string(marker) + " animation " + std::to_string(animation));
    }
    void SendMineAttack(int, int) override { m_log.push_back("send mine attack"); }
    void SendInterdiction(int, int) override { m_log.push_back("send interdiction"); }
    void SendHexListStates(const CHexList& hexes) override
    {
        m_log.push_back("send hex states " + std::to_string(hexes.GetCount()));
    }
    void SendReport(const char* report) override { m_log.push_back(std::string("send report ") + report); }

    bool m_local = true;
    bool m_alt = false;

private:
    std::vector<std::string>& m_log;
};

// The shipped scenario in that frame, turns unphased, sound effects off and
// animations without pauses. Every report box is noted in the log with its
// caption and closed as soon as its loop runs; message boxes are noted too.
class MapActionsTest : public testing::Test, public CWithQtApplication {
protected:
    MapActionsTest()
    {
        InitialiseGameSettings();
        SetMessageBoxSink([this](const CMessageBoxRequest& request) {
            m_log.push_back("message " + request.caption + ": " + request.text);
            return ANSWER_OK;
        });
        m_frame = std::make_unique<CMapActionFrame>(m_log);
        ShowMainFrame(*m_frame);
        m_frame->activateWindow(); // its accelerators act
        QApplication::processEvents();
        m_frame->GetMapView().SetDelayFunction([](int) {});
        m_frame->GetOptions().soundEffects = false;
        m_boxCloser.setInterval(0);
        QObject::connect(&m_boxCloser, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<CReportDialog*>(QApplication::activeModalWidget())) {
                m_log.push_back("box " + box->windowTitle().toStdString());
                m_boxTexts.push_back(box->GetEdit()->toPlainText().toStdString());
                box->accept();
            }
        });
        m_boxCloser.start();
        Game().SetOptionalRules(0);
        m_log.clear();
    }
    ~MapActionsTest() override { SetMessageBoxSink({}); }

    CGame& Game() { return m_frame->GetGame(); }
    CMapView& View() { return m_frame->GetMapView(); }
    int Side() { return Game().m_turnRecord.m_side; }
    int Enemy() { return OtherSide(Side()); }
    int Own(int nato, int pact) { return Side() == 0 ? nato : pact; }
    int Foe(int nato, int pact) { return Side() == 0 ? pact : nato; }
    std::string Status() { return m_frame->GetStatusBar().GetMessageText().toStdString(); }
    CHexPair HotSpot() { return CHexPair(View().GetHotSpotX(), View().GetHotSpotY()); }

    // Nothing on the map, no spotting, no reactions pending or possible.
    void ClearBoard()
    {
        CGame& game = Game();
        for (int x = 0; x < game.m_map.GetWidth(); ++x)
            for (int y = 0; y < game.m_map.GetHeight(); ++y) {
                game.GetStackAt(x, y).Clear();
                game.m_deceptionUnits.At(x, y).Clear();
                for (int side = 0; side < 2; ++side)
                    game.m_spotLevels[side].At(x, y) = SPOT_UNSEEN;
            }
        game.m_hexFlags.Fill(0);
        game.m_fireCounts.Fill(0);
        game.m_airStrikes.Fill(0);
        game.m_airUnits.Clear();
        game.m_parameters.m_airInterdiction[0] = game.m_parameters.m_airInterdiction[1] = 0;
        game.m_parameters.m_deceptionEffect[0] = game.m_parameters.m_deceptionEffect[1] = 0;
        game.m_reactionFireFactor = 0;
        game.ForgetUndo();
        m_log.clear();
        m_boxTexts.clear();
    }

    // The first clear hex from (12, 8), column by column, at least `margin`
    // hexes short of the right and bottom edges, whose hex `east` columns on
    // is clear too; none if there is no such hex.
    CHexPair FirstClearHex(int margin, int east = 0)
    {
        const CGame& game = Game();
        for (int x = 12; x < game.m_map.GetWidth() - margin; ++x)
            for (int y = 8; y < game.m_map.GetHeight() - margin; ++y)
                if (game.m_map.GetTerrain(x, y) == KIND_CLEAR && game.m_map.GetTerrain(x + east, y) == KIND_CLEAR)
                    return CHexPair(x, y);
        return CHexPair();
    }

    // A unit of the shipped order of battle at the bottom of the hex's stack.
    CPlacedUnit& Place(int id, int x, int y, unsigned status = 0)
    {
        CPlacedUnit unit = CPlacedUnit::FromUnit(Game().m_ob.FindById(id)->AsUnit());
        unit.m_status = status;
        Game().AddUnitToHex(unit, x, y);
        return Game().GetStackAt(x, y).GetTail()->value;
    }

    // A click and a double click on the hex: the hot spot with all its
    // units selected.
    void SelectStack(int x, int y)
    {
        View().SetMouseHex(x, y);
        View().MoveHotSpot(x, y); // the view's own part of a click
        m_frame->OnMapClick();
        m_frame->OnMapDoubleClick();
    }
    // The right click and the drag's end as the map view reports them.
    void RightClick(int x, int y)
    {
        View().SetMouseHex(x, y);
        m_frame->OnMapRightClick();
    }
    void DragTo(int x, int y)
    {
        View().SetMouseHex(x, y);
        m_frame->OnMapDragEnd();
    }

    std::vector<int> SelectedIndices()
    {
        int indices[CHexInfoWnd::MAX_SELECTION];
        const int count =
            m_frame->GetInfoWindow().GetSelection().GetSelectedItems(indices, CHexInfoWnd::MAX_SELECTION);
        return std::vector<int>(indices, indices + count);
    }
    std::vector<int> Ids(int x, int y)
    {
        std::vector<int> ids;
        for (const CPlacedUnit& unit : Game().GetStackAt(x, y))
            ids.push_back(unit.m_unit->m_id);
        return ids;
    }
    // The boxes shown, in order: "box <caption>" or "message <caption>".
    std::vector<std::string> Boxes() const
    {
        std::vector<std::string> boxes;
        for (const std::string& line : m_log)
            if (line.rfind("box ", 0) == 0 || line.rfind("message ", 0) == 0)
                boxes.push_back(line.substr(0, line.find(':')));
        return boxes;
    }
    int Count(const std::string& prefix) const
    {
        int count = 0;
        for (const std::string& line : m_log)
            count += line.rfind(prefix, 0) == 0;
        return count;
    }

    std::vector<std::string> m_log;
    std::vector<std::string> m_boxTexts;
    CTemporarySettings m_settings;
    CDialogAnswers m_answers; // the start-up's dialogs, and the game's own modal ones
    std::unique_ptr<CMapActionFrame> m_frame;
    QTimer m_boxCloser;
};
