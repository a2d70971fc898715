/*
 * Handles the Info menu by binding its command ids to methods that open dialogs or show a text.
 * The objective and source dialogs are built once in CreateLayerDialogs and reused, and report a
 * selected hex through callbacks that move the map there. The strength, removed units and victory
 * dialogs are built anew for each command. The weather report is put together as one text by two
 * static functions that need just the game.
 */
#include "CInfoFrame.h"

#include "CCounterListBox.h"
#include "CCounterListDialog.h"
#include "CGame.h"
#include "CMapView.h"
#include "CObjectiveDialog.h"
#include "CSourceDialog.h"
#include "CStrengthDialog.h"
#include "CVictoryDialog.h"
#include "MessageBox.h"

#include <sstream>

CInfoFrame::CInfoFrame()
{
    // No enabled query is given, so these commands are enabled at every UpdateCommands.
    BindCommand(701, [this] { OnStrength(); });
    BindCommand(702, [this] { OnObjectives(); });
    BindCommand(703, [this] { OnSupplySources(); });
    BindCommand(704, [this] { OnRemovedUnits(); });
    BindCommand(frame::ID_VICTORY, [this] { OnVictory(); });
    BindCommand(707, [this] { OnWeather(); });
}

CInfoFrame::~CInfoFrame() = default;

// The base layer's dialogs are made first and destroyed last. The objective and supply source
// commands use these pointers without a test, so this must have run before either command.
void CInfoFrame::CreateLayerDialogs()
{
    CUnitsFrame::CreateLayerDialogs();
    m_objectiveDialog = std::make_unique<CObjectiveDialog>(this, &GetGame());
    m_objectiveDialog->SetSelectCallback(MakeMemberCallback(this, &CInfoFrame::OnObjectiveSelect));
    m_sourceDialog = std::make_unique<CSourceDialog>(this, &GetGame());
    m_sourceDialog->SetSelectCallback(MakeMemberCallback(this, &CInfoFrame::OnSourceSelect));
}

void CInfoFrame::DestroyLayerDialogs()
{
    m_objectiveDialog.reset();
    m_sourceDialog.reset();
    CUnitsFrame::DestroyLayerDialogs();
}

void CInfoFrame::OnStrength()
{
    CStrengthDialog dialog(this, &GetGame());
    dialog.exec();
}

void CInfoFrame::OnObjectives()
{
    m_objectiveDialog->exec();
}

void CInfoFrame::OnSupplySources()
{
    m_sourceDialog->exec();
}

// Runs from the dialog's select callback and reads the hex back from the dialog, which must
// therefore have stored it before calling.
void CInfoFrame::OnObjectiveSelect()
{
    GoToHex(m_objectiveDialog->GetSelectedX(), m_objectiveDialog->GetSelectedY(), false);
}

void CInfoFrame::OnSourceSelect()
{
    GoToHex(m_sourceDialog->GetSelectedX(), m_sourceDialog->GetSelectedY(), false);
}

void CInfoFrame::OnRemovedUnits()
{
    CCounterListDialog dialog(this, GetGame().m_exitedUnits, GetMapView().GetMaskedSymbols());
    dialog.GetList().SetIconMode(false);
    dialog.exec();
}

void CInfoFrame::OnVictory()
{
    CVictoryDialog dialog(this, GetGame());
    dialog.DoModal();
}

void CInfoFrame::OnWeather()
{
    ShowMessageBox(this, BuildWeatherText(GetGame()).GetText(), "Weather Report");
}

CStr CInfoFrame::BuildWeatherText(const CGame& game)
{
    std::ostringstream out;
    out << "Current Weather: " << GetGroundConditionName(game.m_groundCondition) << "\n";
    out << "Visibility: " << game.GetVisibilityRange() << " mi" << "\n";
    AppendForecast(out, game);
    return CStr(out);
}

void CInfoFrame::AppendForecast(std::ostream& out, const CGame& game)
{
    out << "Tomorrow's Forecast: ";
    // The date is copied, so moving it 24 hours on leaves the turn record alone.
    CGameDate tomorrow = game.m_turnRecord.m_date;
    tomorrow.AdvanceHours(24);
    CWeatherForecast forecast;
    // The rule is tested first, so the programmed weather is not read when the rule is off. A
    // result of 0 or less counts as no forecast.
    if (!game.HasOptionalRule(RULE_PROGRAMMED_WEATHER) || ReadProgrammedWeather(tomorrow, &forecast) <= 0) {
        out << "None" << "\n";
        return;
    }
    out << "\n";
    // Conditions with no chance get no line: chances of 0, 70 and 30 print two lines.
    for (int condition = 0; condition < CWeatherForecast::CONDITION_COUNT; ++condition)
        if (forecast.m_conditionChance[condition] != 0)
            out << "    " << forecast.m_conditionChance[condition] << "% chance of "
                << GetGroundConditionName(condition) << "\n";
    out << "    Visibility from " << forecast.m_visibilityMin << " to " << forecast.m_visibilityMax << " "
        << " mi" << "\n";
}
