/*
 * Plays the fire, impact and explosion animations of the map view and checks their timing and
 * pixels. The view's delay function is replaced by one that notes the wait and copies the
 * composition buffer, so a test can inspect each frame afterwards. Show sets the view mode, keeps
 * the picture before the animation and empties both records; it has to run before each animation
 * that is examined. The tests then compare frames with that picture inside small map rectangles,
 * and at the end the whole buffer must match it again.
 */
#include "CSurface.h"
#include "MapWindowFixture.h"
#include "UnitsFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {
// Pixels of the composition buffer that differ between two pictures within
// a map rectangle.
int CountChanged(const CMapView& view, const QImage& a, const QImage& b, const CPixelRect& mapRect)
{
    // Map coordinates become buffer pixels by subtracting the buffer offset. The right and bottom
    // edges are excluded, and the rectangle must lie inside the buffer, because QImage::pixel has
    // no defined result outside the image. Both pictures must come from the same scroll position.
    const CPixelPoint offset = view.GetBufferOffset();
    int changed = 0;
    for (int my = mapRect.top; my < mapRect.bottom; ++my)
        for (int mx = mapRect.left; mx < mapRect.right; ++mx)
            changed += a.pixel(mx - offset.x, my - offset.y) != b.pixel(mx - offset.x, my - offset.y);
    return changed;
}
}

// Animations on the shipped scenario's map; the waits are recorded with the
// picture each frame left, never slept.
class CAnimationViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(fixture.IsStarted());
        const CHexPair hex = fixture.ClearBoardAndFindQuietHex();
        x = hex.GetX();
        y = hex.GetY();
        // A blinking hot spot would change pixels by itself and spoil the comparisons with the
        // earlier picture.
        view.SetBlinkHotSpot(false);
        view.SetDelayFunction([this](int ms) {
            waits.push_back(ms);
            frames.push_back(fixture.CompositionImage());
        });
    }

    void Show(EViewMode mode)
    {
        // The hot spot goes to the corner hex, away from the hexes under test, and the full redraw
        // comes before the copy. The records are emptied last, so waits from setting up the view
        // are not counted.
        view.SetViewMode(mode, x, y);
        view.MoveHotSpot(0, 0);
        view.RedrawAll();
        before = fixture.CompositionImage();
        waits.clear();
        frames.clear();
    }

    CPixelRect Around(int hx, int hy, int by) const
    {
        const int cx = view.GetHexCentreX(hx, hy);
        const int cy = view.GetHexCentreY(hx, hy);
        return {cx - by, cy - by, cx + by, cy + by};
    }

    // Members are initialised in the order of declaration, so the fixture must stay above the two
    // references taken from it.
    CUnitsFixture<> fixture;
    CMapView& view = fixture.View();
    CGame& game = fixture.Game();
    int x = 0;
    int y = 0;
    QImage before;
    // Both lists grow together in the delay function: frames[i] is the buffer as it stood when
    // waits[i] was asked for.
    std::vector<int> waits;
    std::vector<QImage> frames;
};

TEST_F(CAnimationViewTest, ASeenFireInThe3DViewsFlashesAndRunsItsTracer)
{
    CPlacedUnit& firer = fixture.Place(kTanks, x, y);
    firer.m_place = CHexDirection::UP_RIGHT;
    firer.m_facing = CHexDirection::UP_RIGHT;
    CPlacedUnit& target = fixture.Place(kRussianTanks, x + 3, y);
    target.m_place = CHexDirection::UP_LEFT;
    // The places of both ends are recorded before playing; the flash is then looked for at the
    // firer's Up Right place.
    game.SetLastFire(CHexDirection::UP_RIGHT, x, y, CHexDirection::UP_LEFT, x + 3, y);
    for (const EViewMode mode : {VIEW_3D_NORMAL, VIEW_3D_ZOOM_OUT}) {
        Show(mode);
        view.PlayFireAnimation(firer, x, y, x + 3, y);
        // Eight flash frames with two tracer ticks each; the tracer is gone by then.
        EXPECT_EQ(waits, std::vector<int>(16, 50)) << mode;
        ASSERT_EQ(frames.size(), 16u);
        // The flash is a square of side cv. At 32 its centre lies 24 right of the place and 16
        // above it, so the square runs from 8 to 40 pixels to the right and from 32 above down to
        // the place itself.
        const int cv = mode == VIEW_3D_ZOOM_OUT ? 16 : 32;
        const CPixelPoint place = view.GetPlacePoint(x, y, CHexDirection::UP_RIGHT);
        // Up Right: the flash sits 3cv/4 right of the firer's place and cv/2 above.
        const CPixelRect flash = CPixelRect::FromSize(place.x + 3 * cv / 4 - cv / 2, place.y - cv / 2 - cv / 2, cv, cv);
        // With two ticks to a flash frame, frames[0] belongs to the first flash frame, and
        // frames[14] is the first tick of the eighth step, when the flash is gone.
        EXPECT_GT(CountChanged(view, before, frames[0], flash), 0) << mode;
        // The seventh frame is the last; the eighth step puts the background back.
        EXPECT_EQ(CountChanged(view, before, frames[14], flash), 0) << mode;
        // Tracer segments appear between the hexes, then go.
        const CPixelRect between{view.GetHexCentreX(x, y), view.GetHexCentreY(x, y) - cv,
                                 view.GetHexCentreX(x + 3, y), view.GetHexCentreY(x + 3, y) + cv};
        // More changed pixels between the hexes than in the flash's square means that something
        // was drawn outside the flash, which is the tracer.
        EXPECT_GT(CountChanged(view, before, frames[3], between), CountChanged(view, before, frames[3], flash)) << mode;
        EXPECT_EQ(fixture.CompositionImage(), before) << mode;
    }
}

// The firer belongs to side 1, whose units are under fog of war. The second case differs from the
// first only in the spot level and from the third only in the view, so each condition is tested
// alone. The pause is 20 waits of 100 ms, against 16 of 50 ms for an animation that is shown.
TEST_F(CAnimationViewTest, AFireNotToBeSeenOnlyPausesTwoSeconds)
{
    CPlacedUnit& firer = fixture.Place(kRussianTanks, x, y);
    fixture.Place(kTanks, x + 3, y);
    game.SetLastFire(CHexDirection::UP, x, y, CHexDirection::UP, x + 3, y);
    game.SetAIFogOfWar(1, true);
    struct CCase {
        const char* name;
        EViewMode mode;
        int spotLevel; // of the firing hex by side 0
        std::vector<int> waits;
    };
    const CCase cases[] = {
        {"hidden side, unspotted hex", VIEW_3D_NORMAL, SPOT_UNSEEN, std::vector<int>(20, 100)},
        {"hidden side, identified hex", VIEW_3D_NORMAL, SPOT_IDENTIFIED, std::vector<int>(16, 50)},
        {"2D view", VIEW_2D_NORMAL, SPOT_IDENTIFIED, std::vector<int>(20, 100)},
    };
    for (const CCase& c : cases) {
        // The spot level is set ahead of Show, so that the picture kept for comparison is drawn
        // from the state the animation plays in.
        game.m_spotLevels[0].At(x, y) = c.spotLevel;
        Show(c.mode);
        view.PlayFireAnimation(firer, x, y, x + 3, y);
        EXPECT_EQ(waits, c.waits) << c.name;
        // Waits of 100 mark the cases that merely pause; there every frame must equal the starting
        // picture.
        if (c.waits[0] == 100) {
            for (const QImage& frame : frames)
                EXPECT_EQ(frame, before) << c.name;
        }
    }
}

// The unit's indirect fire ability picks the animation: 13 ticks for a single burst, 23 for a
// barrage of three. Both leave the buffer as they found it.
TEST_F(CAnimationViewTest, ImpactsAreBurstsForDirectFireAndBarragesForIndirectFire)
{
    const CPlacedUnit& tanks = fixture.Place(kTanks, x, y);
    const CPlacedUnit& mortars = fixture.Place(kMortars, x, y);
    fixture.Place(kRussianInfantry, x + 3, y);
    game.SetLastFire(CHexDirection::UP, x, y, CHexDirection::NONE, x + 3, y);
    ASSERT_TRUE(mortars.m_unit->HasAbility(ABILITY_INDIRECT_FIRE));
    ASSERT_FALSE(tanks.m_unit->HasAbility(ABILITY_INDIRECT_FIRE));
    Show(VIEW_3D_NORMAL);
    view.PlayImpactAnimation(tanks, x + 3, y);
    EXPECT_EQ(waits, std::vector<int>(13, 100));
    // Above the target's centre, then gone.
    const CPixelRect burst = CPixelRect::FromSize(view.GetHexCentreX(x + 3, y) - 16, view.GetHexCentreY(x + 3, y) - 24, 32, 32);
    EXPECT_GT(CountChanged(view, before, frames[0], burst), 0);
    EXPECT_EQ(fixture.CompositionImage(), before);

    // Showing the view again empties the records; otherwise the 13 waits of the burst would stand
    // before those of the barrage.
    Show(VIEW_3D_NORMAL);
    view.PlayImpactAnimation(mortars, x + 3, y);
    EXPECT_EQ(waits, std::vector<int>(23, 100));
    ASSERT_EQ(frames.size(), 23u);
    // All three bursts at their places in ticks 9 to 12; the first gone after tick 13.
    const int cx = view.GetHexCentreX(x + 3, y);
    const int cy = view.GetHexCentreY(x + 3, y);
    const int k2 = view.GetMetrics().halfColumn;
    const int h = view.GetMetrics().halfRow;
    // Two bursts stand side by side, half of k2 to either side of the centre and a quarter row up;
    // the third is centred a quarter row down. All three are then raised by 10 pixels.
    const int y1 = cy - 16 - h / 2 - 10;
    const CPixelRect places[3] = {CPixelRect::FromSize(cx - 16 - k2 / 2, y1, 32, 32),
                                  CPixelRect::FromSize(cx - 16 + k2 / 2, y1, 32, 32),
                                  CPixelRect::FromSize(cx - 16, cy - 16 + h / 2 - 10, 32, 32)};
    int atFirst = 0;
    int atAll = 0;
    for (const CPixelRect& place : places) {
        EXPECT_GT(CountChanged(view, before, frames[9], place), 0);
        atFirst += CountChanged(view, before, frames[0], place);
        atAll += CountChanged(view, before, frames[9], place);
    }
    // Fewer changed pixels in the first frame than in frames[9] shows that the bursts build up and
    // are not all at full size from the start.
    EXPECT_LT(atFirst, atAll);
    EXPECT_EQ(fixture.CompositionImage(), before);

    // Not in the 2D views.
    Show(VIEW_2D_NORMAL);
    view.PlayImpactAnimation(mortars, x + 3, y);
    // There is no pause in its place either, unlike a fire that is not to be seen.
    EXPECT_TRUE(waits.empty());
}

TEST_F(CAnimationViewTest, ExplosionsPlayInEveryViewTowardTheirHexside)
{
    for (const EViewMode mode : {VIEW_2D_NORMAL, VIEW_2D_ZOOM_OUT, VIEW_3D_NORMAL, VIEW_3D_ZOOM_OUT}) {
        struct CCase {
            const char* name;
            std::function<void()> play;
            CPixelPoint shift; // in half rows
        };
        // The metrics are asked for by mode because the view still has the previous mode at this
        // point; Show changes it later.
        const int h = view.GetMetrics(mode).halfRow;
        const CCase cases[] = {
            {"mine toward Down", [&] { view.PlayMineExplosion(x, y, CHexDirection::DOWN); }, {0, h}},
            {"mine of no hexside", [&] { view.PlayMineExplosion(x, y, CHexDirection::NONE); }, {0, 0}},
            {"bomb", [&] { view.PlayBombExplosion(x, y); }, {0, 0}},
            {"assault", [&] { view.PlayAssaultExplosion(x, y); }, {0, 0}},
        };
        for (const CCase& c : cases) {
            Show(mode);
            c.play();
            EXPECT_EQ(waits, std::vector<int>(13, 100)) << c.name << " in " << mode;
            // This is half the side of the explosion's cell: 16 x 16 pixels in 3D Zoom-Out and 32
            // x 32 in the other three views, 2D Zoom-Out included.
            const int cv = mode == VIEW_3D_ZOOM_OUT ? 8 : 16;
            const CPixelRect cell = CPixelRect::FromSize(view.GetHexCentreX(x, y) + c.shift.x - cv,
                                                         view.GetHexCentreY(x, y) + c.shift.y - cv, 2 * cv, 2 * cv);
            int drawn = 0;
            for (const QImage& frame : frames)
                drawn += CountChanged(view, before, frame, cell) > 0;
            // Of the 13 frames one shows the bare background; the loop counts the frames with a
            // picture without saying which one is empty.
            EXPECT_EQ(drawn, 12) << c.name << " in " << mode;
            EXPECT_EQ(fixture.CompositionImage(), before) << c.name << " in " << mode;
        }
    }
}
