#pragma once

#include "CUnitsMenuDialog.h"

class CMaskedBitmap;
class CScheduledReinforcement;

// "Scheduled Dialog": the scheduled reinforcement groups of the sides shown.
// Selecting a row invokes the callback; a double click lists the group's
// units.
class CScheduleDialog : public CUnitsMenuDialog {
    Q_OBJECT

public:
    CScheduleDialog(QWidget* parent, const CGame* game);

    // The arrival hex of the selected row; (-1, -1) without a selection.
    int GetSelectedX() const;
    int GetSelectedY() const;
    // Given to the unit list's icons; on at construction.
    void SetIconMode(bool on) { m_iconMode = on; }
    bool IsIconMode() const { return m_iconMode; }
    // The map view's unit symbols for the unit list; none leaves the
    // pictures empty.
    void SetSymbols(CMaskedBitmap* symbols) { m_symbols = symbols; }

    // "* " once the date has passed, then the group's date, chance ("??"
    // while the opposing side is hidden), hex, arrival mode and first unit.
    static QString FormatRow(const CGame& game, const CScheduledReinforcement& scheduled);

protected:
    void FillList() override;

private:
    void OnDblClk();

    bool m_iconMode = true;
    CMaskedBitmap* m_symbols = nullptr;
};
