#pragma once

#include "CStackListBox.h"

#include <QDialog>

#include <vector>

class CGame;

// The units of a target hex; in the air strike form a flying helicopter is
// greyed, in the stack fire form a unit that some selected firer cannot
// fire at.
class CTargetListBox : public CStackListBox {
public:
    // Air strike form.
    CTargetListBox(const CGame& game, CMaskedBitmap* symbols, QWidget* parent);
    // Stack fire form: the firers are 1-based stack positions of the firing
    // hex.
    CTargetListBox(const CGame& game, int firingX, int firingY, const int* positions, int count,
                   CMaskedBitmap* symbols, QWidget* parent);

    bool IsItemGreyed(int row) const override;

private:
    const CGame& m_game;
    bool m_stackFire;
    int m_firingX = -1;
    int m_firingY = -1;
    std::vector<int> m_firers;
};

// "Target Dialog": the unit a fire aims at. The answer is its 1-based stack
// position, 0 when the line chosen is greyed or none is.
class CTargetDialog : public QDialog {
public:
    static constexpr int IDC_TARGET_LIST = 901;

    // Air strike form.
    CTargetDialog(QWidget* parent, const CGame& game, int targetX, int targetY, CMaskedBitmap* symbols);
    // Stack fire form.
    CTargetDialog(QWidget* parent, const CGame& game, const int* positions, int count, int firingX, int firingY,
                  int targetX, int targetY, CMaskedBitmap* symbols);

    CTargetListBox& GetList() const { return *m_list; }
    int GetTargetPosition() const { return m_target; }

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Build(const CGame& game, int targetX, int targetY);

    CTargetListBox* m_list; // a child
    int m_target = 1;
    bool m_placed = false;
};
