/*
 * Checks the dialogs that ask a player for a kind of fire, a bridge hexside, a selection of units
 * or a target. Most tests set up a hex in a small battle, build a dialog directly on that game,
 * work its controls by id and read the answer after a click or accept(). What a dialog offers
 * depends on the game's state when it is built, so units, ammunition and damage are set first.
 * Unit numbering differs: the selection dialog counts from 0, while firers and targets count from
 * 1 and 0 means no target.
 */
#include "CAltFireDialog.h"
#include "CBridgeDialogs.h"
#include "CObUnit.h"
#include "CSelectionDialog.h"
#include "CStackListBox.h"
#include "CTargetDialog.h"
#include "DialogControls.h"
#include "DialogPlacement.h"
#include "DialogTestSupport.h"
#include "SmallBattle.h"

#include <QCursor>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <string>
#include <vector>

namespace {

class CommandDialogsTest : public ::testing::Test {
protected:
    // A Qt application must exist before any widget is created, and the tests build their dialogs
    // after this has run.
    CommandDialogsTest() { QtTestApplication(); }

    // The six radio buttons' enabling, Up first, as "1" or "0".
    static std::string Enabled(const QDialog& dialog)
    {
        std::string text;
        // The ids follow the directions around the hex, starting at Up: 103 is down-right, 104
        // down, 105 down-left and 106 up-left. The set down and up-left therefore reads "000101".
        for (int id = 101; id <= 106; ++id)
            text += FindControl<QRadioButton>(dialog, id)->isEnabled() ? '1' : '0';
        return text;
    }
    // Gives the id of the checked button, or 0 when none is checked, as in a dialog with nothing
    // to offer.
    static int Checked(const QDialog& dialog)
    {
        for (int id = 101; id <= 106; ++id)
            if (FindControl<QRadioButton>(dialog, id)->isChecked())
                return id;
        return 0;
    }

    CSmallBattle m_battle;
    // Refers into m_battle, so it must stay declared after it.
    CGame& m_game = m_battle.m_game;
};

TEST_F(CommandDialogsTest, AltFireDialogEnablesTheKindsTheFirersHaveAmmunitionFor)
{
    struct Case {
        unsigned abilities;
        int chemicalAmmo;
        int mineAmmo;
        bool chemical;
        bool mines;
    };
    // A kind needs both the ability and the ammunition: the first row has ammunition alone, the
    // third the ability alone, and both leave the button disabled. Mines depend on the indirect
    // fire ability.
    const Case cases[] = {
        {0, 5, 5, false, false},
        {ABILITY_CHEMICAL, 5, 0, true, false},
        {ABILITY_CHEMICAL, 0, 0, false, false},
        {ABILITY_INDIRECT_FIRE, 0, 3, false, true},
        {ABILITY_CHEMICAL | ABILITY_INDIRECT_FIRE, 1, 1, true, true},
    };
    m_battle.Place(RIFLES, 3, 3);
    // Positions in the stack count from 1, so this names the riflemen, the only unit in the hex.
    const int selection[] = {1};
    for (const Case& c : cases) {
        m_battle.Node(RIFLES)->AsUnit()->m_abilities = c.abilities;
        m_game.m_chemicalAmmo[0] = c.chemicalAmmo;
        m_game.m_artilleryMineAmmo[0] = c.mineAmmo;
        CAltFireDialog dialog(nullptr, m_game, 3, 3, selection, 1);
        EXPECT_EQ(dialog.windowTitle().toStdString(), "Alternative Fire Dialog");
        // Normal fire is offered in every case, even to a unit with neither ability.
        EXPECT_TRUE(FindControl<QPushButton>(dialog, 1030)->isEnabled());
        EXPECT_EQ(FindControl<QPushButton>(dialog, 1031)->isEnabled(), c.chemical) << c.abilities;
        EXPECT_EQ(FindControl<QLabel>(dialog, 1041)->isEnabled(), c.chemical) << c.abilities;
        EXPECT_EQ(FindControl<QPushButton>(dialog, 1039)->isEnabled(), c.mines) << c.abilities;
        EXPECT_EQ(FindControl<QLabel>(dialog, 1042)->isEnabled(), c.mines) << c.abilities;
    }
}

TEST_F(CommandDialogsTest, AltFireDialogAnswersTheKindOfTheButtonPressed)
{
    m_battle.Place(RIFLES, 3, 3);
    m_battle.Node(RIFLES)->AsUnit()->m_abilities = ABILITY_CHEMICAL | ABILITY_INDIRECT_FIRE;
    m_game.m_chemicalAmmo[0] = 2;
    m_game.m_artilleryMineAmmo[0] = 2;
    const int selection[] = {1};
    // Kind 0 is the answer both for normal fire and after a cancel, so a caller has to look at
    // result() to tell them apart.
    const struct {
        int button;
        int result;
        int kind;
    } cases[] = {{1030, QDialog::Accepted, 0}, {1031, QDialog::Accepted, 1}, {1039, QDialog::Accepted, 2},
                 {2, QDialog::Rejected, 0}};
    for (const auto& c : cases) {
        CAltFireDialog dialog(nullptr, m_game, 3, 3, selection, 1);
        if (c.button == 1030)
            ShowAndShoot(dialog, "alt-fire-dialog.png");
        FindControl<QPushButton>(dialog, c.button)->click();
        EXPECT_EQ(dialog.result(), c.result) << c.button;
        EXPECT_EQ(dialog.GetKind(), c.kind) << c.button;
        // The buttons carry no text of their own; the wording is in separate labels, which is why
        // the test above checks that they are greyed together.
        EXPECT_TRUE(FindControl<QPushButton>(dialog, c.button)->text().isEmpty());
    }
    CAltFireDialog dialog(nullptr, m_game, 3, 3, selection, 1);
    EXPECT_EQ(FindControl<QLabel>(dialog, 1043)->text().toStdString(), "Use Normal Fire");
}

TEST_F(CommandDialogsTest, BridgeDamageDialogOffersIntactBridgesDitchesAndWiredBridgesNotDamaged)
{
    CHexMap::SetHexside(m_game.m_map.GetCell(4, 4), CHexDirection::UP, HEXSIDE_LT_BRIDGE);
    m_game.m_antiTankDitches.At(4, 4).Add(CHexDirection::DOWN_RIGHT | CHexDirection::DOWN);
    m_game.SetDamagedHexsides(4, 4, CHexDirection::DOWN); // a ditch already damaged
    int nx = 0;
    int ny = 0;
    // The wired flag is set on the neighbouring hex, yet it is the hexside of (4, 4) towards it
    // that becomes a target.
    ASSERT_TRUE(m_game.m_map.GetNeighbour(CHexDirection::DOWN_LEFT, 4, 4, nx, ny));
    m_game.SetHexFlags(nx, ny, HEX_BRIDGE_WIRED);

    CBridgeDamageDialog dialog(nullptr, m_game, 4, 4);
    EXPECT_EQ(dialog.windowTitle().toStdString(), "Bridge Damage Dialog");
    // Up has the bridge, down-right the intact ditch and down-left the wired neighbour. Down is
    // left out because its ditch is already damaged.
    EXPECT_EQ(Enabled(dialog), "101010");
    // The first enabled direction is checked in advance, so GetDirection has an answer before any
    // click.
    EXPECT_EQ(Checked(dialog), 101);
    EXPECT_EQ(dialog.GetDirection(), CHexDirection(CHexDirection::UP));
    ShowAndShoot(dialog, "bridge-damage-dialog.png");
    FindControl<QRadioButton>(dialog, 103)->click();
    EXPECT_EQ(dialog.GetDirection(), CHexDirection(CHexDirection::DOWN_RIGHT));
    FindControl<QRadioButton>(dialog, 105)->click();
    EXPECT_EQ(dialog.GetDirection(), CHexDirection(CHexDirection::DOWN_LEFT));

    // A damaged bridge is no target; off the map nothing is, ditch or not.
    m_game.SetDamagedHexsides(4, 4, CHexDirection::UP);
    // Damage adds up: down is still damaged from the earlier call, otherwise its ditch would be
    // offered again here.
    EXPECT_EQ(CBridgeDamageDialog::GetDamageableHexsides(m_game, 4, 4).GetValue(),
              CHexDirection::DOWN_RIGHT | CHexDirection::DOWN_LEFT);
    m_game.m_antiTankDitches.At(0, 0).Add(CHexDirection::UP | CHexDirection::DOWN);
    // Both hexsides have a ditch, but the upper one borders the edge of the map and is not
    // offered.
    EXPECT_EQ(CBridgeDamageDialog::GetDamageableHexsides(m_game, 0, 0).GetValue(), CHexDirection::DOWN);
    m_game.SetDamagedHexsides(0, 0, CHexDirection::DOWN);
    EXPECT_TRUE(CBridgeDamageDialog::GetDamageableHexsides(m_game, 0, 0).IsEmpty());
    CBridgeDamageDialog nothing(nullptr, m_game, 0, 0);
    EXPECT_EQ(Enabled(nothing), "000000");
    EXPECT_EQ(Checked(nothing), 0);
}

TEST_F(CommandDialogsTest, BridgeBuildDialogOffersTheSetAndAnswersTheSelectedDirection)
{
    CBridgeBuildDialog dialog(nullptr, CHexDirection(CHexDirection::DOWN | CHexDirection::UP_LEFT));
    EXPECT_EQ(dialog.windowTitle().toStdString(), "Bridge Build Dialog");
    EXPECT_EQ(Enabled(dialog), "000101");
    EXPECT_EQ(Checked(dialog), 104);
    ShowAndShoot(dialog, "bridge-build-dialog.png");
    // Replaces the preselected 104; the answer must follow the click and not the first direction
    // of the set.
    FindControl<QRadioButton>(dialog, 106)->click();
    dialog.accept();
    EXPECT_EQ(dialog.GetDirection(), CHexDirection(CHexDirection::UP_LEFT));

    CBridgeBuildDialog first(nullptr, CHexDirection(CHexDirection::DOWN_RIGHT));
    // Accepting without a click answers the preselected direction.
    first.accept();
    EXPECT_EQ(first.GetDirection(), CHexDirection(CHexDirection::DOWN_RIGHT));
    CBridgeBuildDialog none(nullptr, CHexDirection());
    none.accept();
    // An empty set also answers Up, so the direction alone does not tell that nothing was on
    // offer.
    EXPECT_EQ(none.GetDirection(), CHexDirection(CHexDirection::UP));
}

TEST_F(CommandDialogsTest, SelectionDialogMarksTheSelectionAndKeepsNoIndexPastTheStack)
{
    m_battle.Place(RIFLES, 3, 3)->value.m_strength = 450;
    m_battle.Place(DECOY, 3, 3);
    m_battle.Place(SECOND_DECOY, 3, 3);
    // Units are placed from the top down, so the riflemen placed first are at the head and fill
    // row 0.
    const CPlacedUnit& top = m_game.GetStackAt(3, 3).GetHead()->value;
    const std::string expected = "[450 " + std::string(GetStrengthNoun(top.GetTargetClass(), 450, false)) + "] " +
                                 m_game.GetUnitReportText(top, 3, 3, true).GetText();

    // More indexes than units, one past the stack, one negative.
    const int indexes[] = {2, 7, -1, 0, 2, 1, 0};
    CSelectionDialog dialog(nullptr, m_game, 3, 3, indexes, 7, nullptr);
    EXPECT_EQ(dialog.windowTitle().toStdString(), "Selection Dialog");
    const std::vector<std::string> rows = RowTexts(dialog.GetList());
    ASSERT_EQ(rows.size(), 3U);
    EXPECT_EQ(rows[0], expected);
    // 7 and -1 are dropped without using up a place, and reading stops at three entries, the size
    // of the stack. That leaves 2, 0, 2: the repeat is kept, and the later 1 is not reached, so
    // row 1 stays unselected.
    EXPECT_EQ(dialog.GetSelection(), (std::vector<int>{2, 0, 2}));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(dialog.GetList().item(i)->isSelected(), i != 1) << i;

    dialog.GetList().item(0)->setSelected(false);
    dialog.GetList().item(1)->setSelected(true);
    dialog.accept();
    // Accepting rebuilds the selection from the list in row order, which also removes the repeat.
    EXPECT_EQ(dialog.GetSelection(), (std::vector<int>{1, 2}));

    // The information window may show another hex: nothing of it is kept.
    const int elsewhere[] = {3, 4};
    CSelectionDialog other(nullptr, m_game, 3, 3, elsewhere, 2, nullptr);
    EXPECT_TRUE(other.GetSelection().empty());
    EXPECT_TRUE(other.GetList().selectedItems().isEmpty());
}

TEST_F(CommandDialogsTest, SelectionDialogShowsAVagueStrengthUnderTheComputersFog)
{
    CGame game;
    ASSERT_TRUE(StartMarrach(game, 0, false, true));
    int hx = -1;
    int hy = -1;
    // Looks for the first hex whose top unit belongs to side 1 and has a strength of at least 10.
    // hx stays -1 until one is found and its change ends both loops. A one-digit strength could
    // easily match some other digit in the row and upset the search for the number below.
    for (int x = 0; x < game.m_map.GetWidth() && hx < 0; ++x)
        for (int y = 0; y < game.m_map.GetHeight() && hx < 0; ++y) {
            const CStackList& stack = game.GetStackAt(x, y);
            if (stack.GetHead() && GetNationalitySide(stack.GetHead()->value.GetNationality()) == 1 &&
                stack.GetHead()->value.m_strength >= 10) {
                hx = x;
                hy = y;
            }
        }
    ASSERT_GE(hx, 0);
    const CPlacedUnit& unit = game.GetStackAt(hx, hy).GetHead()->value;
    const std::string mark = GetStrengthMagnitudeMark(unit.m_strength);
    const int none[] = {0};
    CSelectionDialog dialog(nullptr, game, hx, hy, none, 1, nullptr);
    const std::string row = RowTexts(dialog.GetList()).at(0);
    // rfind with position 0 looks only at the start, so this tests for a prefix.
    EXPECT_EQ(row.rfind("[" + mark + " " + GetStrengthNoun(unit.GetTargetClass(), unit.m_strength, false) + "] ", 0),
              0U)
        << row;
    // The exact figure must not appear anywhere in the row, not just be missing from the brackets.
    EXPECT_EQ(row.find(std::to_string(unit.m_strength)), std::string::npos) << row;
    EXPECT_TRUE(dialog.GetList().item(0)->isSelected());
    ShowAndShoot(dialog, "selection-dialog.png");

    // The target list forces the plural on a vague strength.
    CTargetDialog target(nullptr, game, hx, hy, nullptr);
    EXPECT_EQ(RowTexts(target.GetList()).at(0).rfind(
                  "[" + mark + " " + GetStrengthNoun(unit.GetTargetClass(), unit.m_strength, true) + "] ", 0),
              0U);
}

TEST_F(CommandDialogsTest, DialogNearTheCursorStaysInsideItsParent)
{
    QWidget parent;
    parent.setGeometry(100, 100, 600, 400);
    parent.show();
    QDialog dialog(&parent);
    dialog.resize(200, 100);
    const QRect frame = parent.frameGeometry();
    const auto place = [&dialog](QPoint cursor) {
        QCursor::setPos(cursor);
        PlaceDialogNearCursor(dialog);
        return dialog.frameGeometry();
    };
    // Some platforms ignore requests to move the cursor; this probe skips the test there, since
    // the positions below would mean nothing.
    QCursor::setPos(300, 300);
    if (QCursor::pos() != QPoint(300, 300))
        GTEST_SKIP() << "the platform does not move the cursor";

    // The dialog is centred on the cursor; the 2 pixels allow for integer rounding of the centre.
    EXPECT_LE((place({300, 300}).center() - QPoint(300, 300)).manhattanLength(), 2);
    // A cursor far outside pushes the dialog against the right and bottom edges. The lower bounds
    // require it to reach them within 2 pixels, not merely to stay inside.
    const QRect corner = place({5000, 5000});
    EXPECT_LE(corner.right(), frame.right());
    EXPECT_LE(corner.bottom(), frame.bottom());
    EXPECT_GE(corner.right(), frame.right() - 2);
    EXPECT_GE(corner.bottom(), frame.bottom() - 2);
    // Centred on (10, 10), a dialog of 200 by 100 would begin at about (-90, -40). It is held at
    // the screen's origin, not at the parent's corner.
    EXPECT_EQ(place({10, 10}).topLeft(), QPoint(0, 0));
}

TEST_F(CommandDialogsTest, TargetDialogGreysHelicoptersInTheAirStrikeForm)
{
    m_battle.Place(501, 5, 5, TRAVEL_MODE);
    m_battle.Place(ENEMY_DECOY, 5, 5);
    // Only the first unit becomes a helicopter, so the two rows differ in their greying.
    m_battle.Node(501)->AsUnit()->m_movementClass = MOVEMENT_HELICOPTER;

    CTargetDialog dialog(nullptr, m_game, 5, 5, nullptr);
    EXPECT_EQ(dialog.windowTitle().toStdString(), "Target Dialog");
    EXPECT_TRUE(dialog.GetList().IsItemGreyed(0));
    EXPECT_FALSE(dialog.GetList().IsItemGreyed(1));
    // The first row that is not greyed is preselected, and accepting it gives row + 1 as the
    // position.
    EXPECT_EQ(dialog.GetList().currentRow(), 1);
    ShowAndShoot(dialog, "target-dialog.png");
    dialog.accept();
    EXPECT_EQ(dialog.GetTargetPosition(), 2);

    // A greyed line chosen answers none.
    CTargetDialog greyed(nullptr, m_game, 5, 5, nullptr);
    // A greyed row can still be made current from code, so the answer is tested apart from the
    // greying.
    greyed.GetList().setCurrentRow(0);
    greyed.accept();
    EXPECT_EQ(greyed.GetTargetPosition(), 0);

    // Every line greyed: none is preselected and OK answers none.
    m_game.GetStackAt(5, 5).GetTail()->value.m_unit = m_battle.Node(501)->AsUnit();
    m_game.GetStackAt(5, 5).GetTail()->value.SetStatus(TRAVEL_MODE);
    CTargetDialog all(nullptr, m_game, 5, 5, nullptr);
    EXPECT_EQ(all.GetList().currentRow(), -1);
    all.accept();
    EXPECT_EQ(all.GetTargetPosition(), 0);
}

TEST_F(CommandDialogsTest, TargetDialogGreysWhatTheFirersCannotFireAtInTheStackFireForm)
{
    m_battle.Place(RIFLES, 3, 3);
    m_battle.Place(DECOY, 3, 4);
    m_battle.Place(501, 3, 4);
    const int firers[] = {1};
    // The riflemen have no attack factors for the enemy, and never fire at
    // their own side.
    CTargetDialog dialog(nullptr, m_game, firers, 1, 3, 3, 3, 4, nullptr);
    EXPECT_TRUE(dialog.GetList().IsItemGreyed(0));
    EXPECT_TRUE(dialog.GetList().IsItemGreyed(1));
    EXPECT_EQ(dialog.GetList().currentRow(), -1);
    ShowAndShoot(dialog, "target-dialog-stack-fire.png");
    dialog.accept();
    EXPECT_EQ(dialog.GetTargetPosition(), 0);

    // No firer selected: nothing is greyed, the top line is the target.
    CTargetDialog none(nullptr, m_game, firers, 0, 3, 3, 3, 4, nullptr);
    EXPECT_FALSE(none.GetList().IsItemGreyed(0));
    EXPECT_EQ(none.GetList().currentRow(), 0);
    none.accept();
    EXPECT_EQ(none.GetTargetPosition(), 1);
}

} // namespace
