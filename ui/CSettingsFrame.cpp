/*
 * Ties the Settings menu's command ids to small functions that read and change the frame options,
 * the map view or the frame itself. The constructor does all the binding; later a command runs its
 * function, and a separate query tells whether its check mark is shown. The queries read the live
 * setting each time, so a setting changed elsewhere needs no second copy kept in step here.
 */
#include "CSettingsFrame.h"

#include "CGame.h"
#include "CHexInfoWnd.h"
#include "CMapView.h"
#include "CRuleDialog.h"

namespace {
// The ids 1402 to 1405 and 1502 to 1504 have no names, as the constructor's loops compute them
// from ID_LAST_VIEW and ID_INFO_LEFT.
enum : int {
    ID_INTRODUCTION = 1301,
    ID_PROMPT_FOR_SCENARIO = 1302,
    ID_BEEP_ON_ERROR = 1303,
    ID_BLINK_HOT_SPOT = 1304,
    ID_SMOOTH_SCROLL = 1305,
    ID_AUTO_SCROLL = 1306,
    ID_SOUND_EFFECTS = 1307,
    ID_BACKGROUND_SOUND = 1308,
    ID_GRAPHICAL_UNIT_ICONS = 1309,
    ID_HEX_OUTLINES = 1311,
    ID_AUTO_SAVE = 1312,
    ID_COMPLETE_TOOLBAR = 1313,
    ID_ALTERNATIVE_HIGHLIGHTING = 1314,
    ID_PBEM_ENCRYPTION = 1315,
    ID_PBEM_NO_FILE_SAVE = 1316,
    ID_ASK_BEFORE_ADVANCING = 1317,
    ID_CONTINUOUS_ACTION = 1318,
    ID_ALT_LABEL_STYLE = 1319,
    ID_3D_COUNTERS = 1320,
    ID_ALTERNATIVE_SCROLLING = 1321,
    ID_OPTIONAL_RULES = 1322,
    ID_LAST_VIEW = 1401,
    ID_INFO_LEFT = 1501, // 1501-1504: left, right, top, bottom
};

// The initial view of each of 1402-1405.
constexpr EViewMode INITIAL_VIEWS[] = {VIEW_2D_ZOOM_OUT, VIEW_2D_NORMAL, VIEW_3D_NORMAL, VIEW_3D_ZOOM_OUT};
} // namespace

CSettingsFrame::CSettingsFrame()
{
    // The functions below keep these two pointers, so the options and the map view must stay at
    // the same address for as long as a command can run.
    CFrameOptions* options = &GetOptions();
    CMapView* map = &GetMapView();
    // For flags that need no action beyond being stored. The member pointer is captured by value
    // because the functions outlive this call.
    const auto option = [this](int id, bool CFrameOptions::*field) {
        BindSwitch(
            id, [this, field] { return GetOptions().*field; }, [this, field](bool on) { GetOptions().*field = on; });
    };
    option(ID_INTRODUCTION, &CFrameOptions::introduction);
    option(ID_PROMPT_FOR_SCENARIO, &CFrameOptions::promptForScenario);
    option(ID_SOUND_EFFECTS, &CFrameOptions::soundEffects);
    option(ID_AUTO_SAVE, &CFrameOptions::autoSave);
    option(ID_PBEM_ENCRYPTION, &CFrameOptions::pbemEncryption);
    option(ID_PBEM_NO_FILE_SAVE, &CFrameOptions::pbemNoFileSave);
    option(ID_ASK_BEFORE_ADVANCING, &CFrameOptions::askBeforeAdvancing);
    // Changing this flag must also start or stop the music, so it goes through a setter.
    BindSwitch(
        ID_BACKGROUND_SOUND, [options] { return options->backgroundSound; },
        [this](bool on) { SetBackgroundSound(on); });
    BindSwitch(
        ID_COMPLETE_TOOLBAR, [options] { return options->completeToolbar; },
        [this, options](bool on) {
            // The flag is stored first so that the rebuild can find the new value.
            options->completeToolbar = on;
            RebuildToolBar();
        });
    BindSwitch(
        ID_CONTINUOUS_ACTION, [this] { return IsContinuousAction(); }, [this](bool on) { SetContinuousAction(on); });
    // The new value is ignored because ToggleUnitIcons turns the setting over by itself; that
    // agrees with BindSwitch, which asks only for the opposite of the current state.
    BindSwitch(
        ID_GRAPHICAL_UNIT_ICONS, [map] { return map->AreGraphicalUnitIcons(); }, [this](bool) { ToggleUnitIcons(); });
    BindSwitch(
        ID_BEEP_ON_ERROR, [map] { return map->IsBeepOnError(); }, [map](bool on) { map->SetBeepOnError(on); });
    BindSwitch(
        ID_BLINK_HOT_SPOT, [map] { return map->IsBlinkHotSpot(); }, [map](bool on) { map->SetBlinkHotSpot(on); });
    BindSwitch(
        ID_SMOOTH_SCROLL, [map] { return map->IsSmoothScroll(); }, [map](bool on) { map->SetSmoothScroll(on); });
    BindSwitch(
        ID_AUTO_SCROLL, [map] { return map->IsAutoScroll(); }, [map](bool on) { map->SetAutoScroll(on); });
    BindSwitch(
        ID_HEX_OUTLINES, [map] { return map->AreHexOutlinesShown(); }, [map](bool on) { map->ShowHexOutlines(on); });
    BindSwitch(
        ID_ALTERNATIVE_HIGHLIGHTING, [map] { return map->IsAlternativeHighlighting(); },
        [map](bool on) { map->SetAlternativeHighlighting(on); });
    BindSwitch(
        ID_ALT_LABEL_STYLE, [map] { return map->IsAltLabelStyle(); }, [map](bool on) { map->SetAltLabelStyle(on); });
    BindSwitch(
        ID_3D_COUNTERS, [map] { return map->Are3DCountersShown(); }, [map](bool on) { map->Set3DCounters(on); });
    BindSwitch(
        ID_ALTERNATIVE_SCROLLING, [map] { return map->IsAlternativeScrolling(); },
        [map](bool on) { map->SetAlternativeScrolling(on); });

    // Not a switch: choosing it again leaves it on, and one of the four views below turns it off.
    // The stored initialView is left as it was.
    BindCommand(
        ID_LAST_VIEW, [options] { options->lastView = true; }, {}, [options] { return options->lastView; });
    // Index 0 gives command 1402 and VIEW_2D_ZOOM_OUT, index 3 gives 1405 and VIEW_3D_ZOOM_OUT.
    // The query also requires lastView to be off, so a remembered view isn't marked next to
    // command 1401.
    for (int i = 0; i < 4; ++i) {
        const EViewMode view = INITIAL_VIEWS[i];
        BindCommand(
            ID_LAST_VIEW + 1 + i, [this, view] { SetInitialView(view); }, {},
            [options, view] { return !options->lastView && options->initialView == view; });
    }
    // The position is the offset from 1501: command 1503 sets position 2, the top.
    for (int position = 0; position < 4; ++position)
        BindCommand(
            ID_INFO_LEFT + position, [this, position] { SetInfoAreaPosition(position); }, {},
            [this, position] { return GetInfoWindow().GetPosition() == position; });
    BindCommand(ID_OPTIONAL_RULES, [this] { OnOptionalRules(); });
}

CSettingsFrame::~CSettingsFrame() = default;

void CSettingsFrame::BindSwitch(int id, std::function<bool()> query, std::function<void(bool)> set)
{
    // The query is asked when the command runs, not when it is bound: if it answers true, set gets
    // false.
    BindCommand(
        id, [query, set] { set(!query()); }, {}, query);
}

void CSettingsFrame::SetBackgroundSound(bool on)
{
    GetOptions().backgroundSound = on;
    if (on)
        PlayRandomBackgroundTrack();
    else
        StopBackgroundTrack();
}

void CSettingsFrame::SetInitialView(EViewMode view)
{
    GetOptions().initialView = view;
    // Without this, command 1401 would keep its check mark and the view just chosen would get
    // none.
    GetOptions().lastView = false;
}

void CSettingsFrame::OnOptionalRules()
{
    // The dialog works on its own copy of the mask, and nothing is read back from it, so the
    // battle's rules stay as they are.
    CRuleDialog dialog(this, GetGame().m_optionalRules, true);
    dialog.exec();
}
