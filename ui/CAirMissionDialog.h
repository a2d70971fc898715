#pragma once

#include "CUnitListBox.h"

#include <QDialog>

class CGame;

// The available air units for a strike at a target hex; each row's data
// is the unit's 1-based number in the game state's air unit list. A strike
// unit that cannot strike the hex is greyed; a recon unit never is.
class CAirUnitListBox : public CUnitListBox {
public:
    CAirUnitListBox(CGame& game, int targetX, int targetY, CMaskedBitmap* symbols, QWidget* parent);

    void AddAirUnit(int number, const QString& text);
    int GetAirNumber(int row) const;

    // Row -1 is the last row.
    const CPlacedUnit* GetItemUnit(int row) const override;
    bool IsItemGreyed(int row) const override;

private:
    CGame& m_game;
    int m_targetX;
    int m_targetY;
};

// "Air Mission Dialog": the air units of the side to move available now.
// The answer is the chosen unit's number in the whole air unit list, 0 for
// none.
class CAirMissionDialog : public QDialog {
public:
    static constexpr int IDC_AIR_LIST = 101;

    CAirMissionDialog(QWidget* parent, CGame& game, int targetX, int targetY, CMaskedBitmap* symbols);

    // "<name> (<strength> <component> <hard>/<soft>/<defense>[ RECON][ CARPET]
    // [ SINGLE USE][ NIGHT][ Fatigue <n>], <organisations up to the top>)".
    static QString GetRowText(const CPlacedUnit& airUnit);

    CAirUnitListBox& GetList() const { return *m_list; }
    int GetAirNumber() const { return m_airNumber; }

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    CAirUnitListBox* m_list; // a child
    int m_airNumber = 0;
    bool m_placed = false;
};
