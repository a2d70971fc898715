#pragma once

#include "CUnitsFrame.h"

#include <iosfwd>
#include <memory>

class CGame;
class CObjectiveDialog;
class CSourceDialog;

// Layer 7 of the main frame: the Info menu. Its commands only show
// information, so none asks for local control or changes the game.
class CInfoFrame : public CUnitsFrame {
    Q_OBJECT

public:
    CInfoFrame();
    ~CInfoFrame() override;

    void CreateLayerDialogs() override;
    void DestroyLayerDialogs() override;

    // Commands.
    void OnStrength();
    void OnObjectives();
    void OnSupplySources();
    void OnRemovedUnits();
    void OnWeather();
    // Command 705: the victory standing.
    void OnVictory();

    // The weather report: the ground condition and the visibility now, then
    // tomorrow's forecast.
    static CStr BuildWeatherText(const CGame& game);
    // "Tomorrow's Forecast: ", then the programmed weather's line for 24
    // hours on, or "None" without the rule, the file or a line.
    static void AppendForecast(std::ostream& out, const CGame& game);

    CObjectiveDialog& GetObjectiveDialog() { return *m_objectiveDialog; }
    CSourceDialog& GetSourceDialog() { return *m_sourceDialog; }

private:
    void OnObjectiveSelect();
    void OnSourceSelect();

    std::unique_ptr<CObjectiveDialog> m_objectiveDialog;
    std::unique_ptr<CSourceDialog> m_sourceDialog;
};
