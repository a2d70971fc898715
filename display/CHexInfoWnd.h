#pragma once

#include "CDirectDrawWindow.h"
#include "CFontObject.h"
#include "CMemberCallback.h"
#include "CUnitPictureCache.h"
#include "CUnitSelectionList.h"
#include "Colour.h"
#include "DrawTypes.h"
#include "Vocabulary.h"

#include <memory>
#include <string>
#include <vector>

class CBitmapSurface;
class CGame;
class CMapView;
class CObNode;
class CPlacedUnit;
class QMouseEvent;

// Where the frame docks the information area. Left and Right lay it out top
// to bottom (188 px wide), Top and Bottom left to right (125 px tall).
enum EInfoAreaPosition : int {
    INFO_AREA_LEFT = 0,
    INFO_AREA_RIGHT = 1,
    INFO_AREA_TOP = 2,
    INFO_AREA_BOTTOM = 3,
};

// A line of text the window writes, in its colour.
struct CInfoLine {
    std::string text;
    ColourRef colour;
    bool operator==(const CInfoLine&) const = default;
};

// A label of the hexside panel: on the outer or the inner ring, by the
// direction index (0 Up .. 5 Up Left).
struct CHexsideLabel {
    int directionIndex;
    bool outer;
    std::string text;
    bool operator==(const CHexsideLabel&) const = default;
};

// The information area docked beside the map: for the hex the frame hands
// it (the hot spot), one box per unit of the stack with its picture, name,
// strength, morale, movement, fatigue and up to three status lines, then
// the terrain panel. While the right button is held the panel shows the
// hexsides and each box the unit's chain of organisations and weapon data.
//
// The window also holds the command selection: one entry per stack position
// of the shown hex, the selected ones being the units the next command acts
// on. Clicking a box toggles its unit; the selection callback tells the
// frame, after drawing, that the selection or the shown hex changed.
//
// Everything is drawn into one buffer (no composition buffer, no scroll
// bars: its arrows scroll the boxes) and presented whole. It reads the game
// state and never changes it.
class CHexInfoWnd : public CDirectDrawWindow {
    Q_OBJECT

public:
    static constexpr int MAX_SELECTION = 128; // positions the frame reads at most
    static constexpr int STATUS_SLOTS = 3;
    static constexpr int ORGANIZATION_PLATES = 7;

    CHexInfoWnd(const CGame& game, const CMapView& mapView, QWidget* parent = nullptr);
    ~CHexInfoWnd() override;

    void SetSelectionCallback(std::unique_ptr<CMemberCallback> callback) { m_selectionCallback = std::move(callback); }
    // Shows the hex, first box 0, with the listed stack positions selected
    // (positions outside the stack are refused).
    void ShowHex(int x, int y);
    void ShowHexWithSelection(int x, int y, const int* positions, int count);
    void SelectAllUnits(bool select);
    // Selects the entry and invokes the callback, without drawing.
    void SelectUnit(int position);
    // Draws everything, presents it, then invokes the callback.
    void Refresh();
    void SetPosition(EInfoAreaPosition position);
    // A new game: the hex (0, 0), the pictures of its units, no highlight.
    void ResetForScenario();
    // Remembered for the organisation panel; no redraw.
    void SetHighlightedOrganization(const CObNode* organization) { m_highlighted = organization; }
    // Whether side 0's flags sit on the right of a box (true until the
    // application says otherwise).
    void SetSidePlacement(bool on) { m_sidePlacement = on; }
    void SetDistanceUnit(const std::string& unit) { m_distanceUnit = unit; }

    const CUnitSelectionList& GetSelection() const { return m_selection; }
    EInfoAreaPosition GetPosition() const { return m_position; }
    bool IsVertical() const { return m_position == INFO_AREA_LEFT || m_position == INFO_AREA_RIGHT; }
    int GetShownX() const { return m_x; }
    int GetShownY() const { return m_y; }
    int GetFirstBox() const { return m_firstBox; }
    int GetBoxesThatFit() const { return m_boxesThatFit; }
    bool HasMoreBoxes() const { return m_more; }
    bool IsRightButtonHeld() const { return m_rightHeld; }
    CPixelSize GetBoxSize() const { return {m_boxWidth, m_boxHeight}; }
    const CUnitPictureCache& GetPictureCache() const { return m_pictures; }
    // Where the last drawing put the boxes (the first shown at the start),
    // the two arrows (empty when not drawn) and the terrain panel.
    CPixelRect GetBoxesArea() const { return m_boxesArea; }
    CPixelRect GetBackArrowRect() const { return m_backArrow; }
    CPixelRect GetForwardArrowRect() const { return m_forwardArrow; }
    CPixelRect GetTerrainPanelRect() const { return m_panelRect; }

    // What the window writes for the shown hex and its units.
    // Label and value lines in pairs (label even, value odd); an empty value
    // leaves its place blank.
    std::vector<CInfoLine> GetTerrainLines() const;
    std::vector<CHexsideLabel> GetHexsideLabels() const;
    // The stacking at the panel's centre; empty when not shown.
    std::string GetStackingText() const;
    // The name under the picture of a unit of the shown hex.
    std::string GetUnitBoxName(const CPlacedUnit& unit) const;
    CInfoLine GetStrengthLine(const CPlacedUnit& unit) const;
    CInfoLine GetMoraleLine(const CPlacedUnit& unit) const;
    CInfoLine GetMovementLine(const CPlacedUnit& unit) const;
    CInfoLine GetFatigueLine(const CPlacedUnit& unit) const;
    // The status lines in the order the slots fill, at most three.
    std::vector<CInfoLine> GetStatusLines(const CPlacedUnit& unit) const;
    // The seven name plates of the organisation panel (empty past the top).
    std::vector<CInfoLine> GetOrganizationLines(const CPlacedUnit& unit) const;
    // The weapon column: label and value lines in pairs.
    std::vector<CInfoLine> GetWeaponLines(const CPlacedUnit& unit) const;

protected:
    int OnCreate() override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    enum EArrow { ARROW_NONE, ARROW_BACK, ARROW_FORWARD };

    void LoadPictures();
    void ComputeBoxesThatFit();
    bool IsShownHexOnMap() const;
    bool AreUnitsVisible() const;
    bool IsSideHidden(int side) const;
    const CPlacedUnit* UnitAt(int position) const;
    void FillSelection(const int* positions, int count);

    // Drawing: background, boxes and arrows, terrain panel (steps 1 to 3).
    void Draw();
    void DrawBackground();
    void DrawUnitBoxes();
    void DrawArrows(int units);
    void DrawTerrainPanel();
    void DrawTerrainLines(const CPixelRect& textArea);
    void DrawHexsidePanel(const CPixelRect& textArea);
    void DrawUnitBox(const CPlacedUnit& unit, int position);
    void DrawUnknownBox();
    void DrawBoxPicture(int nationality, bool selected);
    void DrawNamePlate(int left, int top, const std::string& name, ColourRef colour);
    void DrawUnitLines(const CPlacedUnit& unit);
    void DrawStatusLines(const CPlacedUnit& unit);
    void DrawOrganizationPanel(const CPlacedUnit& unit);
    void Blit(const CBitmapSurface* picture, int left, int top, CPixelPoint source, CPixelSize size);
    void Blit(const CBitmapSurface* picture, int left, int top);
    // One line of text in the buffer, optionally over a black shadow moved
    // by (1, 1); with a back colour on an opaque background.
    void WriteText(const std::string& text, const CPixelRect& rect, unsigned format, const CFontObject& font,
                   ColourRef colour, bool shadow, const ColourRef* back = nullptr);
    void AdvanceOrigin(int width, int height);

    // Mouse.
    EArrow ArrowAt(int x, int y) const;
    int BoxAt(int x, int y) const;
    void RedrawWithoutCallback();

    // Line builders.
    CInfoLine FormatFireLine(const CPlacedUnit& unit) const;
    // The line of a unit of the side to move in a fire or assault phase;
    // false outside them.
    bool GetPhaseLine(const CPlacedUnit& unit, CInfoLine& line) const;
    void DrawFlagAndSpottedMark(const CPlacedUnit& unit);
    void AddObjectiveLines(std::vector<CInfoLine>& lines) const;
    void AddSupplySourceLines(std::vector<CInfoLine>& lines) const;
    void AddHexStateLines(std::vector<CInfoLine>& lines) const;
    void AddAttackLines(const CPlacedUnit& unit, std::vector<CInfoLine>& lines) const;
    void AddAbilityLines(const CPlacedUnit& unit, std::vector<CInfoLine>& lines) const;

    const CGame& m_game;
    const CMapView& m_mapView;
    int m_x = 0;
    int m_y = 0;
    EInfoAreaPosition m_position = INFO_AREA_LEFT;
    bool m_sidePlacement = true;
    std::string m_distanceUnit = "km";
    CPixelPoint m_origin;
    int m_boxWidth;
    int m_boxHeight;
    int m_boxesThatFit = 0;
    int m_firstBox = 0;
    bool m_more = false;
    EArrow m_pressedArrow = ARROW_NONE;
    bool m_rightHeld = false;
    const CObNode* m_highlighted = nullptr;
    std::unique_ptr<CMemberCallback> m_selectionCallback;
    CUnitSelectionList m_selection;
    CFontObject m_labelFont;
    CFontObject m_terrainFont;
    CFontObject m_boxFont;
    CFontObject m_dataFont;

    std::unique_ptr<CBitmapSurface> m_terrainH;
    std::unique_ptr<CBitmapSurface> m_terrainV;
    std::unique_ptr<CBitmapSurface> m_blankboxH;
    std::unique_ptr<CBitmapSurface> m_blankboxV;
    std::unique_ptr<CBitmapSurface> m_namePlate;
    std::unique_ptr<CBitmapSurface> m_unknown;
    // Indexed [arrow][state]: up, down, left, right; up, pressed, disabled.
    std::unique_ptr<CBitmapSurface> m_arrows[4][3];
    std::unique_ptr<CBitmapSurface> m_unitBoxes[NATIONALITY_COUNT];
    CUnitPictureCache m_pictures;

    // Left by the last drawing, for the mouse.
    CPixelRect m_boxesArea;
    CPixelRect m_backArrow;
    CPixelRect m_forwardArrow;
    CPixelRect m_panelRect;
};
