/*
 * The dialog takes its figures from the game once, in its constructor, and shows them as plain
 * labels, so a later change in the battle needs a new dialog. The loss tallies arrive as two flat
 * tables, which GroupByRow folds into five rows per side. The total score and the four thresholds
 * go through GetVictoryOutcome, which words the result for the first side.
 */
#include "CVictoryDialog.h"

#include "CGame.h"
#include "DialogControls.h"
#include "DialogHelp.h"
#include "Vocabulary.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

// Indexed by side, then by row, in the row order GroupByRow produces: LOSS_IDS[1][3] is 1005, the
// naval losses of side 1.
const int CVictoryDialog::LOSS_IDS[2][5] = {{104, 105, 106, 1001, 1003}, {113, 114, 115, 1005, 1006}};
const int CVictoryDialog::POINT_IDS[2][5] = {{108, 109, 110, 1002, 1004}, {117, 118, 119, 1007, 1008}};

namespace {

// The label order must match GroupByRow's rows, since one row index picks the label, the value and
// the id.
constexpr const char* kLossLabels[5] = {"Men Losses", "Gun Losses", "Vehicle Losses", "Naval Losses", "Air Losses"};
constexpr const char* kPointLabels[5] = {"Men Point Loss", "Gun Point Loss", "Vehicle Point Loss",
                                         "Naval Point Loss", "Air Point Loss"};
constexpr const char* kThresholdLabels[4] = {"Major Defeat", "Minor Defeat", "Minor Victory", "Major Victory"};

// A right-aligned value with its id.
QLabel* MakeValue(long long value, int id)
{
    auto* label = new QLabel(QString::number(value));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setMinimumWidth(60);
    SetControlId(label, id);
    return label;
}

// The five rows of a table by class group: men, guns, vehicles, naval
// (classes 4 and 5), air (class 3).
void GroupByRow(const int table[2 * TARGET_CLASS_COUNT], int side, long long rows[5])
{
    // The two sides alternate within a table, so class 4 of side 1 is at index 4 * 2 + 1 = 9.
    // Widening before the addition keeps the naval sum from overflowing an int.
    const auto at = [&](int targetClass) { return static_cast<long long>(table[targetClass * 2 + side]); };
    rows[0] = at(0);
    rows[1] = at(1);
    rows[2] = at(2);
    rows[3] = at(4) + at(5);
    rows[4] = at(3);
}

} // namespace

CStr GetVictoryOutcome(long long total, const int thresholds[4], const char* firstSideName)
{
    // The outer threshold is tested before the inner one on each side, because a total beyond the
    // outer passes both tests. Limits are inclusive: with thresholds -100, -50, 50 and 100, a
    // total of -50 is a minor defeat, 100 a major victory, and 0 matches nothing, which leaves the
    // level null and gives a draw.
    const char* level = nullptr;
    if (total <= thresholds[0])
        level = " Major Defeat";
    else if (total <= thresholds[1])
        level = " Minor Defeat";
    else if (total >= thresholds[3])
        level = " Major Victory";
    else if (total >= thresholds[2])
        level = " Minor Victory";
    return level ? CStr(firstSideName) + level : CStr("Draw");
}

CVictoryDialog::CVictoryDialog(QWidget* parent, const CGame& game) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Victory Dialog"));
    int losses[2 * TARGET_CLASS_COUNT];
    int points[2 * TARGET_CLASS_COUNT];
    game.GetLossTallies(losses, points);
    const int firstSide = game.m_firstSide;
    const QString firstName = QString::fromLatin1(GetSideName(firstSide));

    auto* head = new QGridLayout;
    head->addWidget(new QLabel(QStringLiteral("First Side")), 0, 0);
    auto* first = new QLabel(firstName);
    first->setAlignment(Qt::AlignCenter);
    first->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    SetControlId(first, ID_FIRST_SIDE);
    head->addWidget(first, 0, 1);
    head->addWidget(new QLabel(QStringLiteral("Objective Points")), 1, 0);
    head->addWidget(MakeValue(game.GetVictoryPoints(), ID_OBJECTIVE_POINTS), 1, 1);

    auto* sides = new QHBoxLayout;
    // The boxes follow the side index, not the first side, so side 0 is on the left even when side
    // 1 is the first side.
    for (int side = 0; side < 2; ++side) {
        auto* box = new QGroupBox(QString::fromLatin1(GetSideName(side)) + QStringLiteral(" Losses"));
        SetControlId(box, side == 0 ? ID_SIDE0_GROUP : ID_SIDE1_GROUP);
        auto* grid = new QGridLayout(box);
        long long lossRows[5];
        long long pointRows[5];
        GroupByRow(losses, side, lossRows);
        GroupByRow(points, side, pointRows);
        for (int row = 0; row < 5; ++row) {
            grid->addWidget(new QLabel(QString::fromLatin1(kLossLabels[row])), row, 0);
            grid->addWidget(MakeValue(lossRows[row], LOSS_IDS[side][row]), row, 1);
            grid->addWidget(new QLabel(QString::fromLatin1(kPointLabels[row])), row, 2);
            grid->addWidget(MakeValue(pointRows[row], POINT_IDS[side][row]), row, 3);
        }
        sides->addWidget(box);
    }

    auto* levels = new QGridLayout;
    for (int i = 0; i < 4; ++i) {
        levels->addWidget(new QLabel(QString::fromLatin1(kThresholdLabels[i])), 0, i, Qt::AlignHCenter);
        // Adding i relies on the four threshold ids being consecutive, 122 to 125, and in the
        // order of m_victoryThresholds.
        levels->addWidget(MakeValue(game.m_victoryThresholds[i], ID_MAJOR_DEFEAT + i), 1, i);
    }
    const long long total = game.GetVictoryScore();
    levels->addWidget(new QLabel(QStringLiteral("Total Points")), 2, 0);
    levels->addWidget(MakeValue(total, ID_TOTAL), 2, 1);
    levels->addWidget(new QLabel(QStringLiteral("Outcome")), 2, 2);
    auto* outcome = new QLabel(QString::fromLatin1(
        GetVictoryOutcome(total, game.m_victoryThresholds, GetSideName(firstSide)).GetText()));
    outcome->setAlignment(Qt::AlignCenter);
    outcome->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    SetControlId(outcome, ID_OUTCOME);
    levels->addWidget(outcome, 2, 3);

    auto* ok = new QPushButton(QStringLiteral("OK"));
    ok->setDefault(true);
    auto* help = new QPushButton(QStringLiteral("Help"));
    SetControlId(help, ID_HELP);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(help);

    // The labels, boxes and buttons were created without a parent; adding their layouts to the
    // dialog's own layout makes the dialog their parent, so it deletes them.
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(head);
    layout->addLayout(sides);
    layout->addLayout(levels);
    layout->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(help, &QPushButton::clicked, this, [this] { OnDialogHelp(*this); });
}

void CVictoryDialog::DoModal()
{
    exec();
}
