#pragma once

#include <QDialog>

class CAdvantageSlider;
class QButtonGroup;
class QCheckBox;

// "NewModemDialog": the start options of a new battle between two computers
// (network play and play by e-mail): the side played here, fog of war over
// the opponent, `Advantage` and the optional rules. However it is closed,
// the choices shown are taken.
class CNewModemDialog : public QDialog {
    Q_OBJECT

public:
    enum : int {
        ID_SIDE0 = 101,
        ID_SIDE1 = 102,
        ID_FOG_OF_WAR = 103,
        ID_LOCAL_SIDE_GROUP = 104,
        ID_FOG_GROUP = 105,
        ID_ADVANTAGE = 106,
        ID_RULES = 107,
        ID_LEFT_TEXT = 108,
        ID_RIGHT_TEXT = 109,
        ID_HELP = 9,
    };

    // The optional-rule bits proposed for the battle.
    CNewModemDialog(QWidget* parent, unsigned int rules);

    void DoModal();

    int GetLocalSide() const { return m_localSide; }
    bool GetFogOfWar() const { return m_fogOfWar; }
    int GetAdvantage() const { return m_advantage; }
    unsigned int GetRules() const { return m_rules; }

    // Takes the controls into the choices, whatever ends the dialog.
    void done(int result) override;

private:
    QButtonGroup* m_localSides;
    QCheckBox* m_fogCheck;
    CAdvantageSlider* m_advantageSlider;
    int m_localSide = 0;
    bool m_fogOfWar = false;
    int m_advantage = 0;
    unsigned int m_rules;
};
