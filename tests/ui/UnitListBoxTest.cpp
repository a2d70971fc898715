/*
 * Checks the unit list boxes by drawing single rows into surfaces and reading pixels back, and by
 * comparing row texts and unit pointers. A synthetic sheet gives each cell its own colour, so one
 * pixel tells which cell was drawn and where. The first fixture builds its units by hand and hands
 * them to a small subclass of the list or to the counter list; a derived fixture places units of
 * the shipped scenario for the stack list and the counter list dialog. Units in a list point at
 * records the fixture owns, so the records have to outlive the lists.
 */
#include "CCounterListBox.h"
#include "CCounterListDialog.h"
#include "CGame.h"
#include "CMapView.h"
#include "CMaskedBitmap.h"
#include "CObOrganization.h"
#include "CObUnit.h"
#include "CStackListBox.h"
#include "CSurface.h"
#include "FrameTestSupport.h"
#include "GameFlags.h"
#include "GameStartup.h"
#include "QtTestApplication.h"
#include "UnitSymbols.h"
#include "display/UnitsFixture.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QPaintEvent>
#include <QPushButton>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

constexpr int kWidth = 200;
constexpr int kRow = CUnitListBox::ROW_HEIGHT;
constexpr Pixel kKey = 0xFFFF00FF;
constexpr int kBrokenIndex = 22;    // the sheet cell at (320, 32)
constexpr int kDisruptedIndex = 21; // at (288, 32)

// A cell of the test sheet is one colour of its own, but for its first
// column, which has the key colour and so stays transparent.
Pixel CellPixel(int index)
{
    // Only the red byte carries the index: cell 22 gets red 32, and the last cell of the sheet,
    // 215, gets 225, which still fits the byte. With green 100 and blue 50, no cell can be taken
    // for white or for the key colour.
    return kOpaque | static_cast<Pixel>((10 + index) << 16 | 100 << 8 | 50);
}

std::unique_ptr<CMaskedBitmap> MakeTestSheet()
{
    std::unique_ptr<CSurface> sheet = CSurface::Create(12 * 32, 18 * 32);
    // Cells are numbered row by row, twelve to a row: pixel (321, 40) lies in cell 40 / 32 * 12 +
    // 321 / 32 = 22.
    for (int y = 0; y < sheet->GetHeight(); ++y)
        for (int x = 0; x < sheet->GetWidth(); ++x)
            sheet->SetPixel(x, y, x % 32 == 0 ? kKey : CellPixel(y / 32 * 12 + x / 32));
    return std::make_unique<CMaskedBitmap>(std::move(sheet), nullptr);
}

// A unit list over units the test holds; rows may be greyed or left
// without a unit.
class CTestListBox : public CUnitListBox {
public:
    using CUnitListBox::CUnitListBox;
    // The list points at units it doesn't own, so they must stay alive as long as rows are drawn.
    // A null entry is a row that has text but no unit; rows outside the vector, negative ones
    // included, give null too.
    const CPlacedUnit* GetItemUnit(int row) const override
    {
        return row >= 0 && row < static_cast<int>(m_units.size()) ? m_units[row] : nullptr;
    }
    bool IsItemGreyed(int row) const override { return row == m_greyedRow; }

    void Add(const CPlacedUnit* unit, const char* text)
    {
        m_units.push_back(unit);
        addItem(QString::fromLatin1(text));
    }

    std::vector<const CPlacedUnit*> m_units;
    // -1 matches no real row, so nothing is greyed until a test sets it.
    int m_greyedRow = -1;
};

class UnitListBoxTest : public testing::Test, public CWithQtApplication {
protected:
    UnitListBoxTest() : m_sheet(MakeTestSheet()), m_battalion(NATIONALITY_AMERICAN, ECHELON_BATTALION, nullptr)
    {
        InitialiseGameSettings();
        m_battalion.m_name = "1-64 Armor";
    }

    // An American armoured company of the battalion (or of none).
    const CPlacedUnit& AddUnit(const char* name, unsigned status = 0, bool withParent = true)
    {
        // The record stays at its address when the unique_ptr moves into m_records, so the pointer
        // that FromUnit took from it remains good.
        auto record = std::make_unique<CObUnit>(NATIONALITY_AMERICAN, ECHELON_COMPANY,
                                                withParent ? &m_battalion : nullptr);
        record->m_name = name;
        record->m_type = ARM;
        record->m_movementClass = MOVEMENT_TRACKED;
        CPlacedUnit unit = CPlacedUnit::FromUnit(record.get());
        // Set after FromUnit, so the caller's status replaces whatever the new unit started with.
        unit.m_status = status;
        m_records.push_back(std::move(record));
        // The reference points into the list node: it ends with m_units.Clear() or the node's
        // removal, while the record lives on in m_records. Records are therefore indexed by the
        // order of the AddUnit calls, not by what m_units holds now.
        return m_units.Append(unit)->value;
    }

    // The row drawn alone into a white surface.
    std::unique_ptr<CSurface> DrawRow(const CUnitListBox& box, int row, unsigned state = 0) const
    {
        // The surface is just one row high and its bounds serve as the row's rectangle, so the
        // tests can use coordinates relative to the row whatever its index. The white fill makes
        // every pixel left undrawn recognisable.
        std::unique_ptr<CSurface> surface = CSurface::Create(kWidth, kRow);
        surface->Fill(kWhitePixel);
        box.DrawItem(*surface, row, surface->GetBounds(), state);
        return surface;
    }

    // The leftmost column holding a pixel that is not white.
    static int FirstInkColumn(const CSurface& surface, int from = 0)
    {
        // Columns form the outer loop, so the first hit is the leftmost one. Only the colour bits
        // are compared, as a difference in alpha alone is no ink; -1 means the area is blank.
        for (int x = from; x < surface.GetWidth(); ++x)
            for (int y = 0; y < surface.GetHeight(); ++y)
                if ((surface.GetPixel(x, y) & kPixelColourBits) != (kWhitePixel & kPixelColourBits))
                    return x;
        return -1;
    }

    // The darkest pixel right of the column.
    static Pixel DarkestPixel(const CSurface& surface, int from)
    {
        // The column passed in counts as well. Antialiased edges of text on white are lighter than
        // its strokes, so the darkest pixel by channel sum gives the text colour itself. If
        // nothing is darker, the result is white.
        Pixel darkest = kWhitePixel;
        auto sum = [](Pixel p) { return (p >> 16 & 0xFF) + (p >> 8 & 0xFF) + (p & 0xFF); };
        for (int y = 0; y < surface.GetHeight(); ++y)
            for (int x = from; x < surface.GetWidth(); ++x)
                if (sum(surface.GetPixel(x, y)) < sum(darkest))
                    darkest = surface.GetPixel(x, y);
        return darkest & kPixelColourBits;
    }

    // Members are destroyed in reverse order: the unit list first, then the records, then the
    // battalion the records were given as parent, and the sheet last. Keep this order when adding
    // members.
    std::unique_ptr<CMaskedBitmap> m_sheet;
    CObOrganization m_battalion;
    std::vector<std::unique_ptr<CObUnit>> m_records; // before the units naming them go
    CStackList m_units;
};

TEST_F(UnitListBoxTest, ThePictureIsTheSymbolOrIconCellCentredOnTheRowAtFivePixelsLeft)
{
    const CPlacedUnit& unit = AddUnit("A Company");
    // If both modes chose the same cell, the loop below could not tell them apart.
    ASSERT_NE(GetUnitSymbolIndex(unit, false), GetUnitIconIndex(unit));
    for (bool iconMode : {false, true}) {
        SCOPED_TRACE(iconMode ? "icons" : "symbols");
        CTestListBox box(m_sheet.get());
        // An empty text leaves the right part of the row to the background, so any colour from
        // column 27 on would be a picture drawn too far.
        box.Add(&unit, "");
        box.SetIconMode(iconMode);
        const Pixel cell = CellPixel(iconMode ? GetUnitIconIndex(unit) : GetUnitSymbolIndex(unit, false));
        const std::unique_ptr<CSurface> row = DrawRow(box, 0);
        // Rows 1..32 of the 34, columns -5..26 (the transparent first column
        // falls off the left edge); the text part from 27 is background.
        for (int y : {1, 17, 32}) {
            EXPECT_EQ(row->GetPixel(0, y), cell) << y;
            EXPECT_EQ(row->GetPixel(26, y), cell) << y;
            EXPECT_EQ(row->GetPixel(27, y), kWhitePixel) << y;
        }
        // A cell of 32 rows centred in 34 leaves one free row above and one below, here rows 0 and
        // 33.
        EXPECT_EQ(row->GetPixel(10, 0), kWhitePixel);
        EXPECT_EQ(row->GetPixel(10, 33), kWhitePixel);
    }
}

TEST_F(UnitListBoxTest, TheBrokenMarkWinsOverTheDisruptedOneAndStandsOnePixelHigher)
{
    struct CMarkCase {
        unsigned status;
        int markIndex; // -1 for no mark
    };
    const CMarkCase cases[] = {{0, -1}, {DISRUPTED, kDisruptedIndex}, {BROKEN, kBrokenIndex},
                               {BROKEN | DISRUPTED, kBrokenIndex}};
    for (const CMarkCase& c : cases) {
        SCOPED_TRACE(c.status);
        // The box of the previous pass is already destroyed, so nothing points at the nodes
        // released here.
        m_units.Clear();
        const CPlacedUnit& unit = AddUnit("A Company", c.status);
        CTestListBox box(m_sheet.get());
        box.Add(&unit, "");
        const std::unique_ptr<CSurface> row = DrawRow(box, 0);
        const Pixel picture = CellPixel(GetUnitSymbolIndex(unit, false));
        if (c.markIndex < 0) {
            // Without a mark the picture reaches column 26 and the text part starts right after
            // it, at 27 instead of 45.
            EXPECT_EQ(row->GetPixel(26, 17), picture);
            EXPECT_EQ(row->GetPixel(27, 17), kWhitePixel);
            continue;
        }
        const Pixel mark = CellPixel(c.markIndex);
        // Columns 20..51 cut at the text part (45), rows 0..31; its first
        // column is transparent over the picture.
        EXPECT_EQ(row->GetPixel(20, 17), picture);
        for (int y : {0, 17, 31}) {
            EXPECT_EQ(row->GetPixel(21, y), mark) << y;
            EXPECT_EQ(row->GetPixel(44, y), mark) << y;
            EXPECT_EQ(row->GetPixel(45, y), kWhitePixel) << y;
        }
        // The mark ends at row 31 while the picture, one pixel lower, goes on to row 32. That row
        // therefore shows white at column 30, beyond the picture, and still the picture at column
        // 10.
        EXPECT_EQ(row->GetPixel(30, 32), kWhitePixel);
        EXPECT_EQ(row->GetPixel(10, 32), picture);
    }
}

TEST_F(UnitListBoxTest, TextStartsAt27OrAt45AfterAMarkWithOrWithoutTheSheet)
{
    for (bool withSheet : {true, false})
        for (unsigned status : {0u, unsigned(BROKEN), unsigned(DISRUPTED)}) {
            SCOPED_TRACE(std::string(withSheet ? "sheet " : "no sheet ") + std::to_string(status));
            m_units.Clear();
            const CPlacedUnit& unit = AddUnit("A Company", status);
            CTestListBox box(withSheet ? m_sheet.get() : nullptr);
            box.Add(&unit, "HHH");
            const int left = status ? CUnitListBox::MARKED_TEXT_LEFT : CUnitListBox::TEXT_LEFT;
            const std::unique_ptr<CSurface> row = DrawRow(box, 0);
            // With the sheet, the picture and mark are ink too, so the search starts at the text
            // part. Without it the search covers the whole row and so also proves that nothing is
            // drawn left of the text.
            const int ink = FirstInkColumn(*row, withSheet ? left : 0);
            EXPECT_GE(ink, left);
            // The few columns of slack allow for the blank edge a font may leave before the first
            // H. A row without ink gives -1 and fails the check above.
            EXPECT_LE(ink, left + 3);
            EXPECT_EQ(DarkestPixel(*row, left), 0u); // black text
        }
}

TEST_F(UnitListBoxTest, AGreyedRowWritesInTheDisabledTextColour)
{
    const CPlacedUnit& unit = AddUnit("A Company");
    CTestListBox box(m_sheet.get());
    box.Add(&unit, "HHH");
    box.m_greyedRow = 0;
    const QColor grey = box.palette().color(QPalette::Disabled, QPalette::Text);
    // With a black disabled colour the comparison below would also pass for a row that isn't
    // greyed.
    ASSERT_NE(grey, QColor(Qt::black));
    EXPECT_EQ(DarkestPixel(*DrawRow(box, 0), CUnitListBox::TEXT_LEFT), grey.rgb() & kPixelColourBits);
}

TEST_F(UnitListBoxTest, SelectionInvertsOnlyTheTextPartAndFocusDotsItsBorder)
{
    // A marked unit moves the text part to column 45, so the untouched left side includes the mark
    // as well as the picture.
    const CPlacedUnit& unit = AddUnit("A Company", DISRUPTED);
    CTestListBox box(m_sheet.get());
    box.Add(&unit, "HHH");
    const std::unique_ptr<CSurface> plain = DrawRow(box, 0);
    const std::unique_ptr<CSurface> selected = DrawRow(box, 0, CUnitListBox::ITEM_SELECTED);
    const std::unique_ptr<CSurface> focused = DrawRow(box, 0, CUnitListBox::ITEM_FOCUS);
    const int left = CUnitListBox::MARKED_TEXT_LEFT;
    int inverted = 0;
    for (int y = 0; y < kRow; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const Pixel before = plain->GetPixel(x, y) & kPixelColourBits;
            const Pixel after = selected->GetPixel(x, y) & kPixelColourBits;
            if (x < left) {
                EXPECT_EQ(after, before) << x << "," << y;
            } else {
                EXPECT_EQ(after, before ^ kPixelColourBits) << x << "," << y;
                // Counts the pixels that really changed, so the total below confirms that the
                // whole text part was covered: (200 - 45) * 34 = 5270.
                inverted += after != before;
            }
            const bool border = x == left || x == kWidth - 1 || y == 0 || y == kRow - 1;
            // Dots fall where x + y is even: on the top edge (45, 0) stays as it was and (46, 0)
            // is inverted. Focus alone leaves the inside of the text part unchanged.
            const bool dotted = x >= left && border && (x + y) % 2 == 0;
            EXPECT_EQ(focused->GetPixel(x, y) & kPixelColourBits, dotted ? before ^ kPixelColourBits : before)
                << x << "," << y;
        }
    EXPECT_EQ(inverted, (kWidth - left) * kRow);
}

TEST_F(UnitListBoxTest, ARowWithoutAUnitStaysBlankTextIncluded)
{
    const CPlacedUnit& unit = AddUnit("A Company", BROKEN);
    CTestListBox box(m_sheet.get());
    box.Add(&unit, "HHH");
    box.Add(nullptr, "No unit here");
    // Both states are set because inverting or dotting a blank row would leave ink as well.
    const unsigned state = CUnitListBox::ITEM_SELECTED | CUnitListBox::ITEM_FOCUS;
    EXPECT_EQ(FirstInkColumn(*DrawRow(box, 1, state)), -1);
    EXPECT_EQ(FirstInkColumn(*DrawRow(box, -1, state)), -1);
    // The base class has a unit in no row.
    CUnitListBox base(m_sheet.get());
    // The item has text, so a blank row here shows that drawing depends on the unit and not on the
    // item.
    base.addItem(QStringLiteral("HHH"));
    EXPECT_EQ(base.GetItemUnit(0), nullptr);
    EXPECT_EQ(FirstInkColumn(*DrawRow(base, 0, state)), -1);
}

// Paints of the viewport, by their rectangles.
class CPaintRecorder : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            m_rects.push_back(static_cast<QPaintEvent*>(event)->rect());
        // Returning false passes the event on, so the viewport still paints while being recorded.
        return false;
    }
    std::vector<QRect> m_rects;
};

TEST_F(UnitListBoxTest, IconModeRepaintsTheWholeListAtOnceWithTheOtherPictures)
{
    const CPlacedUnit& first = AddUnit("A Company");
    const CPlacedUnit& second = AddUnit("B Company", BROKEN);
    CTestListBox box(m_sheet.get());
    box.Add(&first, "A Company");
    box.Add(&second, "B Company");
    // 112 pixels hold both rows and leave space below them, so a repaint of just the two rows
    // would not cover the viewport.
    box.resize(240, 3 * kRow + 10);
    box.show();
    QApplication::processEvents();
    const QImage symbols = box.viewport()->grab().toImage();
    // Column 10 lies inside the picture but left of the mark at column 20, so the broken second
    // unit can be checked at the same place.
    EXPECT_EQ(symbols.pixel(10, 17), CellPixel(GetUnitSymbolIndex(first, false)));
    EXPECT_EQ(symbols.pixel(10, kRow + 17), CellPixel(GetUnitSymbolIndex(second, false)));

    CPaintRecorder recorder;
    // Installed on the viewport, which is the widget the rows are painted on, and only after the
    // first paint has been processed. It is removed before the next grab, because grabbing renders
    // the widget and would record a paint of its own.
    box.viewport()->installEventFilter(&recorder);
    box.SetIconMode(true);
    QApplication::processEvents();
    box.viewport()->removeEventFilter(&recorder);
    const QRect whole = box.viewport()->rect();
    EXPECT_TRUE(std::any_of(recorder.m_rects.begin(), recorder.m_rects.end(),
                            [&whole](const QRect& rect) { return rect.contains(whole); }));
    const QImage icons = box.viewport()->grab().toImage();
    EXPECT_EQ(icons.pixel(10, 17), CellPixel(GetUnitIconIndex(first)));
    EXPECT_EQ(icons.pixel(10, kRow + 17), CellPixel(GetUnitIconIndex(second)));
}

TEST_F(UnitListBoxTest, CounterListRowsNameTheUnitItsParentAndItsMode)
{
    struct CRowCase {
        const char* name;
        unsigned status;
        bool withParent;
        const char* text;
    };
    // Travel mode wins over rail mode when both are set, and a unit without a parent gets neither
    // the comma nor a parent name.
    const CRowCase cases[] = {
        {"A Company", 0, true, "A Company, 1-64 Armor"},
        {"B Company", TRAVEL_MODE, true, "B Company, 1-64 Armor (T)"},
        {"C Company", RAIL_MODE, true, "C Company, 1-64 Armor (R)"},
        {"D Company", TRAVEL_MODE | RAIL_MODE, true, "D Company, 1-64 Armor (T)"},
        {"Scouts", RAIL_MODE, false, "Scouts (R)"},
    };
    for (const CRowCase& c : cases)
        AddUnit(c.name, c.status, c.withParent);
    CCounterListBox box(m_units, m_sheet.get());
    box.FillList();
    ASSERT_EQ(box.count(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(box.item(i)->text().toStdString(), cases[i].text);
        // The std::string makes this a comparison of characters; two plain char pointers would be
        // compared by address.
        EXPECT_EQ(box.GetItemUnit(i)->m_unit->GetName().GetText(), std::string(cases[i].name));
    }
    // Row -1 stands for the last unit in this list, whereas a row past the end gives null.
    EXPECT_EQ(box.GetItemUnit(-1)->m_unit->GetName().GetText(), std::string("Scouts"));
    EXPECT_EQ(box.GetItemUnit(5), nullptr);
}

TEST_F(UnitListBoxTest, TheCounterListKeepsItsCopyWhenTheSourceChangesOrGoes)
{
    const CPlacedUnit& carrier = AddUnit("A Company", 0);
    AddUnit("B Company");
    // m_records[1] is the record of B Company, the second unit added, so the first unit now
    // carries it.
    m_units.GetHead()->value.m_carried.Append(m_records[1].get());
    m_units.GetHead()->value.SetStatus(COMBINED);
    auto box = std::make_unique<CCounterListBox>(m_units, m_sheet.get());
    // carrier refers to the head node of m_units itself, so its strength has to be read before the
    // next statement overwrites it.
    const int strength = carrier.m_strength;

    m_units.GetHead()->value.m_strength = 1;
    m_units.GetHead()->value.SetStatus(BROKEN);
    m_units.GetHead()->value.m_carried.Clear();
    m_units.Remove(m_units.GetTail());
    EXPECT_NE(box->GetItemUnit(0), &m_units.GetHead()->value);
    EXPECT_EQ(box->GetItemUnit(0)->m_strength, strength);
    EXPECT_FALSE(box->GetItemUnit(0)->HasStatus(BROKEN));
    // Clearing the source's carried list did not empty the copy's: the list is its own, while its
    // entry still points at the shared record.
    ASSERT_EQ(box->GetItemUnit(0)->m_carried.GetCount(), 1);
    EXPECT_EQ(box->GetItemUnit(0)->m_carried.GetHead()->value, m_records[1].get());
    ASSERT_NE(box->GetItemUnit(1), nullptr);

    m_units.Clear();
    // Filling again after the source is empty shows that the rows come from the box's own copy.
    box->FillList();
    EXPECT_EQ(box->count(), 2);
    EXPECT_EQ(box->GetItemUnit(-1)->m_unit, m_records[1].get());
    EXPECT_EQ(CCounterListBox(m_units, m_sheet.get()).GetItemUnit(-1), nullptr); // an empty list
}

// The shipped scenario with a few of its units on one hex.
class ShippedUnitListTest : public UnitListBoxTest {
protected:
    // Seven units go onto one hex, the headquarters first. Fatal assertions can't be used in a
    // constructor, so the tests begin by asserting that the fixture has started.
    ShippedUnitListTest()
    {
        const CHexPair hex = fixture.ClearBoardAndFindQuietHex();
        x = hex.GetX();
        y = hex.GetY();
        for (int id : {kDivisionHQ, kTanks, kTanks2, kInfantry, kInfantry2, kMortars, kEngineers})
            fixture.Place(id, x, y);
    }

    CUnitsFixture<> fixture;
    // Refers into the fixture member, so it has to be declared after it.
    CGame& game = fixture.Game();
    int x = 0;
    int y = 0;
};

TEST_F(ShippedUnitListTest, TheStackListShowsItsHexTopUnitFirst)
{
    ASSERT_TRUE(fixture.IsStarted());
    CStackListBox box(game, m_sheet.get());
    EXPECT_EQ(box.GetHexX(), -1);
    EXPECT_EQ(box.GetHexY(), -1);
    EXPECT_EQ(box.GetItemUnit(0), nullptr);
    EXPECT_EQ(box.GetItemUnit(-1), nullptr);
    box.SetHex(x, y);
    const CStackList& stack = game.GetStackAt(x, y);
    // The addresses are compared: this box hands out the units of the game's own stack, not copies
    // as the counter list does.
    EXPECT_EQ(box.GetItemUnit(0), &stack.GetHead()->value);
    EXPECT_EQ(box.GetItemUnit(0)->m_unit->m_id, kDivisionHQ);
    EXPECT_EQ(box.GetItemUnit(1), &stack.GetHead()->next->value);
    EXPECT_EQ(box.GetItemUnit(-1), &stack.GetTail()->value);
    // Seven units fill rows 0 to 6, so 7 is the first row past the end.
    EXPECT_EQ(box.GetItemUnit(7), nullptr);
    box.SetHex(x + 1, y);
    EXPECT_EQ(box.GetItemUnit(-1), nullptr); // an empty stack
}

TEST_F(ShippedUnitListTest, TheCounterListDialogShowsACopyCentredOnItsParent)
{
    ASSERT_TRUE(fixture.IsStarted());
    CMaskedBitmap* symbols = fixture.View().GetMaskedSymbols();
    ASSERT_NE(symbols, nullptr);
    CStackList& stack = game.GetStackAt(x, y);
    // The second, third and last units get different states, so the screenshot shows both marks
    // and row 6 ends in the travel suffix.
    stack.GetHead()->next->value.SetStatus(DISRUPTED);
    stack.GetHead()->next->next->value.SetStatus(BROKEN);
    stack.GetTail()->value.SetStatus(TRAVEL_MODE);

    // Declared before the dialog so that the dialog is destroyed first; a widget deletes the
    // children it still has, and this child lives on the stack.
    QWidget parent;
    parent.setGeometry(100, 100, 900, 700);
    parent.show();
    CCounterListDialog dialog(&parent, stack, symbols);
    // Emptied before the dialog is shown, so all seven rows below must come from the copy it made
    // when constructed.
    stack.Clear();
    dialog.show();
    QApplication::processEvents();
    EXPECT_EQ(dialog.windowTitle().toStdString(), "Unit List Dialog");
    CCounterListBox* list = dialog.findChild<CCounterListBox*>(QString::number(CCounterListDialog::IDC_UNIT_LIST));
    ASSERT_EQ(list, &dialog.GetList());
    ASSERT_EQ(list->count(), 7);
    EXPECT_EQ(list->item(0)->text().toStdString(), CCounterListBox::GetRowText(*list->GetItemUnit(0)));
    EXPECT_TRUE(list->item(6)->text().endsWith(QStringLiteral(" (T)")));
    EXPECT_FALSE(list->IsIconMode());
    const QPoint centre = dialog.frameGeometry().center();
    // One pixel of tolerance takes up the rounding of the centres to whole pixels.
    EXPECT_LE(std::abs(centre.x() - parent.frameGeometry().center().x()), 1);
    EXPECT_LE(std::abs(centre.y() - parent.frameGeometry().center().y()), 1);
    list->setCurrentRow(2);
    EXPECT_TRUE(SaveScreenshot(dialog.grab().toImage(), "counter-list-dialog.png"));

    dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(dialog.isVisible());
}

}
