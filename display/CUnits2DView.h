#pragma once

#include "CFontObject.h"
#include "CMouseView.h"
#include "CObNode.h"
#include "CPlacedUnit.h"
#include "Colour.h"
#include "Vocabulary.h"

#include <memory>
#include <string>

class CBitmapSurface;
class CGame;

// The highlight kinds: the Highlight menu's command id - 1001.
enum EHighlightKind : int {
    HIGHLIGHT_NONE = -1,
    HIGHLIGHT_SPOTTED = 0,
    HIGHLIGHT_USING_MOVEMENT_POINTS,
    HIGHLIGHT_DISRUPTED_OR_BROKEN,
    HIGHLIGHT_HEADQUARTERS,
    HIGHLIGHT_ENGINEERS,
    HIGHLIGHT_NON_FULL_STRENGTH,
    HIGHLIGHT_FIXED,
    HIGHLIGHT_ISOLATED,
    HIGHLIGHT_ORGANIZATION,
    HIGHLIGHT_LOW_AMMO_OR_FUEL,
    HIGHLIGHT_HIGH_FATIGUE,
    HIGHLIGHT_DETACHED,
    HIGHLIGHT_FIRE_TARGETS, // no menu item: the artillery dialog's selection
    HIGHLIGHT_COMMANDED,
    HIGHLIGHT_ROAD_STACKING_LIMITS,
    HIGHLIGHT_SINGLE_USE,
    HIGHLIGHT_INDIRECT_FIRE_SPOTTERS,
};

// Layer 7 of the map window: everything that stands on a hex in the 2D
// views, drawn over the clean terrain in the composition buffer: unit stacks
// as counters with their symbols, unidentified stacks, fortification and
// mine markers, objectives, supply sources, air-defence sites, deception
// units, pontoons and unit bridges, divisional markings and local supply
// values. It keeps the View menu's unit options and the highlight kind, and
// answers the terrain layer's hex-state queries from the game state, which
// it only reads. The 3D layer reuses its options, tests and sheets.
//
// The nation sheets come from the nation folders (named by the nationality
// tokens); a nation without a sheet draws nothing from it.
class CUnits2DView : public CMouseView {
public:
    static constexpr int NATION_SHEET_KINDS = 4; // by view mode

    explicit CUnits2DView(const CGame& game, QWidget* parent = nullptr);
    ~CUnits2DView() override;

    const CGame& GetGame() const { return m_game; }

    // The View menu's options; each redraws the view without terrain.
    void ShowUnits(bool on);
    void ShowObjectives(bool on);
    void ShowDivisionalMarkings(bool on);
    void ShowSupplySources(bool on);
    void ShowAIOrders(bool on);
    void ShowLocalSupplyValues(bool on);
    // These redraw only in the 2D views.
    void SetGraphicalUnitIcons(bool on);
    void SetSpecialMarkersOnTop(bool on);
    // Redraws only while a highlight kind is set.
    void SetAlternativeHighlighting(bool on);
    bool AreUnitsShown() const { return m_unitsShown; }
    bool AreObjectivesShown() const { return m_objectivesShown; }
    bool AreDivisionalMarkingsShown() const { return m_divisionalMarkings; }
    bool AreSupplySourcesShown() const { return m_supplySourcesShown; }
    bool AreAIOrdersShown() const { return m_aiOrdersShown; }
    bool AreLocalSupplyValuesShown() const { return m_localSupplyValues; }
    bool AreGraphicalUnitIcons() const { return m_graphicalIcons; }
    bool AreSpecialMarkersOnTop() const { return m_specialMarkersOnTop; }
    bool IsAlternativeHighlighting() const { return m_alternativeHighlighting; }

    // Highlighting. Choosing the current kind again turns highlighting off;
    // the organisation kinds wait for their organisation before redrawing.
    void SetHighlightKind(int kind);
    int GetHighlightKind() const { return m_highlightKind; }
    // Null turns highlighting off.
    void HighlightOrganization(const CObNode* node);
    const CObNode* GetHighlightedOrganization() const { return m_highlightedOrganization; }
    // The artillery unit (copied) and its hex whose possible targets show.
    void HighlightFireTargets(const CPlacedUnit& unit, int x, int y);
    // The units of the local player's organisations that no other player's
    // nearer organisation commands.
    void HighlightCommandedUnits(const CObNodeRefList& localList, const CObNodeRefList& otherList);
    // Of the listed organisations that are the node or one of its ancestors,
    // the deepest; null when none.
    static const CObNode* FindNearestListedOrganization(const CObNodeRefList& list, const CObNode* node);
    // Whether the unit of the hex shows highlighted under the current kind.
    bool IsUnitHighlighted(const CPlacedUnit& unit, int x, int y) const;
    // The colour of an organisation's divisional marking, from its name.
    static ColourRef GetOrganizationColour(const char* name);

    // Forgets the highlighted organisation, the fire-target unit and the
    // organisation lists (they point into the order of battle a new battle
    // replaces), then the base's reset.
    void ResetView() override;

    // The base's drawing, then the units and markers of the hexes the
    // rectangle touches, then the local supply values.
    void DrawRect(const CPixelRect& rect, bool withTerrain) override;
    // The units and markers of a range of hexes; the 3D layer replaces it in
    // the 3D views.
    virtual void DrawUnitsInRange(int firstX, int firstY, int columns, int rows);

    // The hex-state queries, answered from the game state.
    bool IsTrenchShown(int x, int y) const override;
    bool IsRailDamaged(int x, int y) const override;
    bool IsHexsideDamaged(int x, int y, CHexDirection direction) const override;
    CHexDirection GetDitchHexsides(int x, int y) const override;
    bool IsBridgeDamaged(int x, int y) const override;
    bool IsRubble(int x, int y) const override;

    // A nation's sheet of the view mode, or of the given one; null when the
    // nation has none.
    const CBitmapSurface* GetNationSheet(int nationality) const;
    const CBitmapSurface* GetNationSheet(int nationality, EViewMode mode) const;

protected:
    int OnCreate() override;

    // A sheet keyed by its first pixel; null when the file does not exist.
    static std::unique_ptr<CBitmapSurface> LoadKeyedSheet(const std::string& path);
    // The same from a nation folder.
    static std::unique_ptr<CBitmapSurface> LoadNationSheet(int nationality, const char* fileName);

    // The game knows the hex (the map may be read before a battle starts).
    bool IsGameHex(int x, int y) const;
    bool HasSomethingToShow(int x, int y) const;
    bool HasMarkers(int x, int y) const;
    bool IsSupplySourceShown(int x, int y) const;
    bool HasAirDefenceSite(int x, int y) const;
    bool IsSideHidden(int side) const;

    // A unit's face in a rectangle: its divisional marking, the travel mark
    // and its symbol (the broken mark for a broken unit) from a symbol sheet
    // of 32-pixel cells; small picks the small sheet's symbols.
    void DrawUnitFace(const CPlacedUnit& unit, int x, int y, const CPixelRect& rect, const CBitmapSurface* symbols,
                      bool small);
    // The colour of a unit's divisional marking; false when none shows.
    bool GetDivisionalMarkingColour(const CPlacedUnit& unit, int x, int y, ColourRef& colour) const;
    // The hex's objective when shown: a cell of the owner's nation sheet in
    // the rectangle and, with a font, its value.
    void DrawObjective(int x, int y, const CPixelRect& rect, CPixelPoint cell, const CFontObject* font);
    // A marker sheet cell centred on the hex, or drawn into a rectangle.
    void DrawMarker(int index, int x, int y);
    void DrawMarkerIn(int index, const CPixelRect& rect);
    // The pontoons of the water hexes bridged from this one, from a feature sheet.
    void DrawPontoons(int x, int y, ETerrainSheet sheet, const art::SheetGrid& grid, int row);

private:
    void SetOptionAndRedraw(bool& option, bool on);
    void ForgetHighlightedUnits();

    // 2D drawing of one hex and its parts, in map pixels.
    void DrawHex2D(int x, int y);
    void DrawMarkers2D(int x, int y);
    void DrawStack2D(int x, int y);
    void DrawUnidentifiedStack2D(int x, int y);
    void DrawUnitBridgeMarks2D(int x, int y);
    void DrawSiteMarks2D(int x, int y);
    void DrawAfterHex2D(int x, int y);
    void DrawLocalSupplyValues(const CPixelRect& rect);
    void DrawDivisionalMarking(const CPlacedUnit& unit, int x, int y, const CPixelRect& counter);
    void DrawCounter(const CPlacedUnit& unit, int cell, const CPixelRect& rect);
    CPixelRect CellAroundHex(int x, int y) const;
    bool IsZoomedOut2D() const { return GetViewMode() == VIEW_2D_ZOOM_OUT; }

    const CGame& m_game;
    bool m_objectivesShown = true;
    bool m_supplySourcesShown = true;
    bool m_graphicalIcons = true;
    int m_highlightKind = HIGHLIGHT_NONE;
    CObNodeRefList m_localOrganizations;
    CObNodeRefList m_otherOrganizations;
    CPlacedUnit m_fireTargetUnit;
    int m_fireTargetX = -1;
    int m_fireTargetY = -1;
    CFontObject m_smallFont;
    bool m_specialMarkersOnTop = false;
    bool m_unitsShown = true;
    bool m_alternativeHighlighting = false;
    const CObNode* m_highlightedOrganization = nullptr;
    bool m_aiOrdersShown = false;
    bool m_localSupplyValues = false;
    bool m_divisionalMarkings = false;
    // By view mode (EViewMode), then nationality.
    std::unique_ptr<CBitmapSurface> m_nationSheets[NATION_SHEET_KINDS][NATIONALITY_COUNT];
};
