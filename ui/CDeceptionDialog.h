#pragma once

#include "CPlacedUnit.h"

#include <QDialog>

class CGame;
class QListWidget;
class QListWidgetItem;
class QPushButton;

// Picks a deception unit of the side to move, standing in a stack or
// already deployed, to deploy at the target hex; the frame deploys it after
// OK. The deployed list is disabled outside the midnight Movement Phase.
class CDeceptionDialog : public QDialog {
    Q_OBJECT

public:
    static constexpr int ID_DEPLOY = 101;
    static constexpr int ID_DEPLOYED = 1035;
    static constexpr int ID_AVAILABLE = 1036;

    CDeceptionDialog(QWidget* parent, CGame* game, int targetX, int targetY);

    // The unit chosen last (null for none), the hex it is in and whether it
    // was chosen among the deployed units.
    CStackNode* GetChosenUnit() const { return m_chosenUnit; }
    int GetChosenX() const { return m_chosenX; }
    int GetChosenY() const { return m_chosenY; }
    bool IsRedeployment() const { return m_redeployment; }

    QListWidget& GetAvailableList() { return *m_available; }
    QListWidget& GetDeployedList() { return *m_deployed; }
    const QPushButton& GetDeployButton() const { return *m_deploy; }

private:
    void AddAvailableUnits(int x, int y);
    void AddDeployedUnits(int x, int y);
    void AddRow(QListWidget& list, CStackNode* node, int x, int y);
    void OnSelect(QListWidget& list, bool redeployment);

    CGame* m_game;
    int m_targetX;
    int m_targetY;
    QListWidget* m_available;
    QListWidget* m_deployed;
    QPushButton* m_deploy;
    CStackNode* m_chosenUnit = nullptr;
    int m_chosenX = -1;
    int m_chosenY = -1;
    bool m_redeployment = false;
};
