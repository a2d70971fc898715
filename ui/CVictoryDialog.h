#pragma once

#include "CStr.h"

#include <QDialog>

class CGame;

// The outcome of a total score against the victory thresholds (major
// defeat, minor defeat, minor victory, major victory), for the first side:
// the defeats are tested first, so overlapping thresholds give a defeat.
CStr GetVictoryOutcome(long long total, const int thresholds[4], const char* firstSideName);

// "VictoryDialog": the victory standing of the battle, from the losses, the
// loss points and the objective points of both sides.
class CVictoryDialog : public QDialog {
    Q_OBJECT

public:
    enum : int {
        ID_FIRST_SIDE = 101,
        ID_OBJECTIVE_POINTS = 102,
        ID_SIDE0_GROUP = 103,
        ID_SIDE1_GROUP = 112,
        ID_MAJOR_DEFEAT = 122,
        ID_MINOR_DEFEAT = 123,
        ID_MINOR_VICTORY = 124,
        ID_MAJOR_VICTORY = 125,
        ID_TOTAL = 126,
        ID_OUTCOME = 127,
        ID_HELP = 9,
    };
    // Each side's losses and loss points: men, guns, vehicles, naval, air.
    static const int LOSS_IDS[2][5];
    static const int POINT_IDS[2][5];

    CVictoryDialog(QWidget* parent, const CGame& game);

    void DoModal();
};
