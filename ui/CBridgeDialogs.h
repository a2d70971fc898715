#pragma once

#include "CHexDirection.h"

#include <QDialog>

class CGame;
class QRadioButton;

// A choice of one hexside among six radio buttons (101 Up ... 106 Up
// Left) with OK and Cancel; the first enabled one starts selected. The
// answer is Up until a direction is chosen.
class CBridgeDirectionDialog : public QDialog {
public:
    static constexpr int IDC_FIRST_DIRECTION = 101;

    CHexDirection GetDirection() const { return m_direction; }

protected:
    CBridgeDirectionDialog(QWidget* parent, const char* caption, CHexDirection enabled);

    QRadioButton* GetButton(int index) const { return m_buttons[index]; }

    CHexDirection m_direction = CHexDirection::UP;

private:
    QRadioButton* m_buttons[6] = {};
};

// "Bridge Damage Dialog": the hexsides of the hex with an intact bridge, an
// anti-tank ditch or a wired bridge across them, none already damaged; a
// click chooses at once.
class CBridgeDamageDialog : public CBridgeDirectionDialog {
public:
    CBridgeDamageDialog(QWidget* parent, const CGame& game, int x, int y);

    // The hexsides the dialog enables.
    static CHexDirection GetDamageableHexsides(const CGame& game, int x, int y);
};

// "Bridge Build Dialog": the hexsides of the set given; the selected one is
// the answer once the dialog closes.
class CBridgeBuildDialog : public CBridgeDirectionDialog {
public:
    CBridgeBuildDialog(QWidget* parent, CHexDirection sides);

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool m_placed = false;
};
