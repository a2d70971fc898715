#pragma once

#include <QDialog>

class CAdvantageSlider;
class QButtonGroup;

// "ChooseDialog": the start options of a new battle in normal play: who
// plays each side (at most one side under the computer), fog of war,
// `Advantage` and the optional rules. It has no Cancel: however it is
// closed, the choices shown are taken.
class CChooseDialog : public QDialog {
    Q_OBJECT

public:
    enum : int {
        ID_SIDE0_GROUP = 101,
        ID_SIDE0_MANUAL = 102,
        ID_SIDE0_AUTOMATIC = 104,
        ID_SIDE0_AUTOMATIC_FOW = 105,
        ID_SIDE1_GROUP = 106,
        ID_SIDE1_MANUAL = 107,
        ID_SIDE1_AUTOMATIC = 109,
        ID_SIDE1_AUTOMATIC_FOW = 110,
        ID_ADVANTAGE = 111,
        ID_RULES = 112,
        ID_LEFT_TEXT = 113,
        ID_RIGHT_TEXT = 114,
        ID_HELP = 9,
    };

    // The optional-rule bits proposed for the battle.
    CChooseDialog(QWidget* parent, unsigned int rules);

    void DoModal();

    // Computer control (0 manual, 1 computer-run) and fog of war per side.
    void GetSideChoices(int computerControl[2], bool fogOfWar[2]) const;
    int GetAdvantage() const { return m_advantage; }
    unsigned int GetRules() const { return m_rules; }

    void OnSide0Automatic();
    void OnSide1Automatic();

    // Takes the controls into the choices, whatever ends the dialog.
    void done(int result) override;

private:
    QButtonGroup* m_sides[2];
    CAdvantageSlider* m_advantageSlider;
    int m_computerControl[2] = {0, 0};
    bool m_fogOfWar[2] = {false, false};
    int m_advantage = 0;
    unsigned int m_rules;
};
