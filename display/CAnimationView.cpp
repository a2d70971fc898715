/*
 * Plays firing, impact and explosion animations over the map view and blocks the caller until each
 * has run. A play function works out its pixel position, opens a CSurfaceDC, starts a sprite and
 * then repeats step, present and wait. The sprites and the tracer are members reused by the plays,
 * so one play must finish before the next starts. Shots and bursts take their places from the
 * game's last fire record, which must already describe the shot being shown.
 */
#include "CAnimationView.h"

#include "CDrawContext.h"
#include "CGame.h"
#include "CRandom.h"
#include "CSpriteAnimation.h"
#include "CSurfaceDC.h"
#include "CTracerLine.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace {
constexpr int kFrameMs = 100;
// Half of kFrameMs: the fire loop ticks the tracer twice for each sprite step, so the flash still
// advances every 100 ms.
constexpr int kTracerMs = 50;
constexpr int kFlashFrames = 7;
constexpr int kExplosionFrames = 12;
constexpr int kPauseSteps = 20;
constexpr int kCellColumns = 12;

// The flash's shift from the firer's place by facing, in quarters of a cell.
constexpr CPixelPoint kFlashShift[6] = {{0, -3}, {3, -2}, {3, 1}, {0, 2}, {-3, 1}, {-3, -2}};

// The six orders of three things.
constexpr int kOrders[6][3] = {{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}};

int RandomOrder(CRandom& random)
{
    // The cap keeps the index inside kOrders even for a draw of exactly 1.
    return std::min(5, static_cast<int>(random.Next() * 6));
}

}

CAnimationView::CAnimationView(const CGame& game, QWidget* parent) : CCounters3DView(game, parent)
{
    // A context without a target stands for the screen: its bitmaps are colour ones.
    const CDrawContext screen;
    m_tracer = std::make_unique<CTracerLine>(screen);
    for (auto& sprite : m_sprites)
        sprite = std::make_unique<CSpriteAnimation>(screen, 32, 32);
}

// Defined here, where the sprite and tracer types are complete, as their unique_ptr members need
// for deletion.
CAnimationView::~CAnimationView() = default;

int CAnimationView::GetAnimationCell() const
{
    return GetViewMode() == VIEW_3D_ZOOM_OUT ? 16 : 32;
}

CPixelPoint CAnimationView::CellOf(int index) const
{
    const int cv = GetAnimationCell();
    // Cells are numbered along rows of twelve: with 32-pixel cells, index 25 is column 1, row 2,
    // at {32, 64}.
    return {cv * (index % kCellColumns), cv * (index / kCellColumns)};
}

void CAnimationView::Wait(int milliseconds)
{
    // A set m_delay replaces the real sleep, so all timing in these animations must go through
    // Wait.
    if (m_delay)
        m_delay(milliseconds);
    else
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

void CAnimationView::Pause()
{
    // Twenty waits of 100 ms, two seconds in all.
    for (int i = 0; i < kPauseSteps; ++i)
        Wait(kFrameMs);
}

CPixelRect CAnimationView::VisibleMapRect() const
{
    const CPixelPoint offset = GetBufferOffset();
    const CPixelSize shown = GetShownSize();
    return CPixelRect::FromSize(offset.x, offset.y, shown.width, shown.height);
}

void CAnimationView::PlayFireAnimation(const CPlacedUnit& firer, int x1, int y1, int x2, int y2)
{
    const CGame& game = GetGame();
    const bool seen = !IsSideHidden(firer.GetSide()) || game.IsHexSpotted(x1, y1, -1);
    // A shot that can't be shown, or whose firer the player may not see, still takes up time
    // through Pause.
    if (!Is3DView(GetViewMode()) || !seen || !CanDraw()) {
        Pause();
        return;
    }
    const int cv = GetAnimationCell();
    // The remainder keeps the index within the six shifts and sheet rows; an index of 6 becomes 0.
    const int facing = DirectionIndex(firer.m_facing) % 6;
    const CPixelPoint place = GetPlacePoint(x1, y1, firer.GetPlaceInHex());
    // Facing 1 with a 32-pixel cell moves the flash 3 * 32 / 4 = 24 pixels right and 16 up.
    const CPixelPoint flash{place.x + kFlashShift[facing].x * cv / 4, place.y + kFlashShift[facing].y * cv / 4};
    const CLastFire& last = game.GetLastFire();
    CPixelPoint from = GetPlacePoint(x1, y1, last.firer);
    // A target without one of the six direction places is hit at the hex centre.
    CPixelPoint to = DirectionIndex(last.target) < 6 ? GetPlacePoint(x2, y2, last.target)
                                                     : CPixelPoint{GetHexCentreX(x2, y2), GetHexCentreY(x2, y2)};
    // Both ends rise a quarter cell before clipping, so ClipStart works on the line that is really
    // drawn.
    from.y -= cv / 4;
    to.y -= cv / 4;
    from = CTracerLine::ClipStart(from, to, VisibleMapRect());
    CSurfaceDC dc(*this, false);
    if (!dc.GetHandle())
        return;
    CSpriteAnimation& sprite = *m_sprites[0];
    // The sheet has one row per facing: facing 2 with 32-pixel cells starts at y 64.
    sprite.Start(*dc, CPixelRect::FromSize(flash.x - cv / 2, flash.y - cv / 2, cv, cv), GetFiringSheet(),
                 {0, cv * facing}, kFlashFrames, -1);
    m_tracer->Start(from.x, from.y, to.x, to.y, Scaled(12));
    // Eight steps for seven flash frames; the extra one lets the sprite erase itself.
    for (int i = 0; i < 8; ++i) {
        sprite.Step(*dc);
        m_tracer->Tick(*dc);
        PresentAll();
        Wait(kTracerMs);
        m_tracer->Tick(*dc);
        PresentAll();
        Wait(kTracerMs);
    }
    // The flash is over, but a long tracer may still be on its way, so it runs on alone.
    while (m_tracer->Tick(*dc)) {
        PresentAll();
        Wait(kTracerMs);
    }
    // Shows what the last tick left in the buffer, as the loop ends before presenting it.
    PresentAll();
}

void CAnimationView::PlayImpactAnimation(const CPlacedUnit& firer, int x, int y)
{
    if (!Is3DView(GetViewMode()) || !CanDraw())
        return;
    // A firer without unit data falls through to the single burst.
    if (firer.m_unit && firer.m_unit->HasAbility(ABILITY_INDIRECT_FIRE))
        PlayBarrage(x, y);
    else
        PlayBurst(firer, x, y);
}

void CAnimationView::PlayBurst(const CPlacedUnit& firer, int x, int y)
{
    const int cv = GetAnimationCell();
    const CPixelPoint point = GetPlacePoint(x, y, GetGame().GetLastFire().target);
    CRandom random;
    const int type = firer.m_unit ? firer.m_unit->m_type : -1;
    const bool heavy = type == ARM || type == ART || type == HART || type == ROC || type == AT || type == MOR;
    // With draws below 1, heavy weapons get sheet rows 6 to 8 and the others rows 4 or 5.
    const int row = heavy ? 2 + static_cast<int>(random.Next() * 3) + 4 : 2 + static_cast<int>(random.Next() * 2) + 2;
    CSurfaceDC dc(*this, false);
    if (!dc.GetHandle())
        return;
    CSpriteAnimation& sprite = *m_sprites[0];
    // Centred a quarter cell above the target place, matching the lifted end of the tracer.
    sprite.Start(*dc, CPixelRect::FromSize(point.x - cv / 2, point.y - cv / 4 - cv / 2, cv, cv), GetExplosionSheet(),
                 CellOf(row * kCellColumns), kExplosionFrames, -1);
    // Runs once more than there are frames, so the last step restores the background.
    for (int i = 0; i <= kExplosionFrames; ++i) {
        sprite.Step(*dc);
        PresentAll();
        Wait(kFrameMs);
    }
}

void CAnimationView::PlayBarrage(int x, int y)
{
    const int cv = GetAnimationCell();
    const int cx = GetHexCentreX(x, y);
    const int cy = GetHexCentreY(x, y);
    const int k2 = GetMetrics().halfColumn;
    const int h = GetMetrics().halfRow;
    const int m = GetViewMode() == VIEW_3D_ZOOM_OUT ? 5 : 10;
    const int y1 = cy - cv / 2 - h / 2 - m;
    const int y2 = cy - cv / 2 + h / 2 - m;
    // Two bursts side by side and one below them, forming a triangle about the hex.
    const CPixelPoint positions[3] = {{cx - cv / 2 - k2 / 2, y1}, {cx - cv / 2 + k2 / 2, y1}, {cx - cv / 2, y2}};
    // First cells of sheet rows 1, 2 and 3.
    const int cells[3] = {12, 24, 36};
    // A generator of its own: the game's draws stay as they are.
    CRandom random;
    // Shuffled orders rather than separate draws, so no two bursts share a position or a sheet
    // row.
    const int* positionOrder = kOrders[RandomOrder(random)];
    const int* cellOrder = kOrders[RandomOrder(random)];
    CSurfaceDC dc(*this, false);
    if (!dc.GetHandle())
        return;
    // Every burst keeps the background from before the barrage, so the
    // picture is whole again after the last erase.
    for (int b = 0; b < 3; ++b) {
        const CPixelPoint p = positions[positionOrder[b]];
        m_sprites[b]->Start(*dc, CPixelRect::FromSize(p.x, p.y, cv, cv), GetExplosionSheet(),
                            CellOf(cells[cellOrder[b]]), kExplosionFrames, -1);
    }
    // Each tick names the bursts that step in it.
    const struct {
        int ticks;
        bool steps[3];
    } schedule[] = {{4, {true, false, false}}, {4, {true, true, false}}, {4, {true, true, true}},
                    {1, {true, false, false}}, {4, {false, true, true}}, {1, {false, true, false}},
                    {4, {false, false, true}}, {1, {false, false, true}}};
    // Bursts start four ticks apart and overlap. Each gets 13 steps, 12 frames and the erase; the
    // first, for example, has 4 + 4 + 4 + 1. The counts must change together with
    // kExplosionFrames. The whole barrage lasts 23 ticks, or 2.3 seconds.
    for (const auto& part : schedule) {
        for (int tick = 0; tick < part.ticks; ++tick) {
            for (int b = 0; b < 3; ++b)
                if (part.steps[b])
                    m_sprites[b]->Step(*dc);
            PresentAll();
            Wait(kFrameMs);
        }
    }
}

void CAnimationView::PlayMineExplosion(int x, int y, CHexDirection direction)
{
    // Cell 24 opens sheet row 2; the start cells passed here are multiples of twelve, so the
    // twelve frames stay in one row.
    PlayExplosion(x, y, direction, 24);
}

void CAnimationView::PlayBombExplosion(int x, int y)
{
    PlayExplosion(x, y, CHexDirection::NONE, 36);
}

void CAnimationView::PlayAssaultExplosion(int x, int y)
{
    PlayExplosion(x, y, CHexDirection::NONE, 108);
}

void CAnimationView::PlayExplosion(int x, int y, CHexDirection hexside, int startCell)
{
    if (!CanDraw())
        return;
    const int cv = GetAnimationCell();
    const int k2 = GetMetrics().halfColumn;
    const int h = GetMetrics().halfRow;
    // Toward the hexside; a hexside that is not a direction explodes at the centre.
    const CPixelPoint shifts[7] = {{0, -h}, {k2, -h / 2}, {k2, h / 2}, {0, h}, {-k2, h / 2}, {-k2, -h / 2}, {0, 0}};
    // The index must lie within 0 to 6, with 6 as the centre. For direction 1, a halfColumn of 24
    // and a halfRow of 20 give a shift of {24, -10}.
    const CPixelPoint shift = shifts[DirectionIndex(hexside)];
    const int px = GetHexCentreX(x, y) + shift.x;
    const int py = GetHexCentreY(x, y) + shift.y;
    CSurfaceDC dc(*this, false);
    if (!dc.GetHandle())
        return;
    CSpriteAnimation& sprite = *m_sprites[0];
    sprite.Start(*dc, CPixelRect::FromSize(px - cv / 2, py - cv / 2, cv, cv), GetExplosionSheet(), CellOf(startCell),
                 kExplosionFrames, -1);
    // As in PlayBurst, the thirteenth step is the erase.
    for (int i = 0; i <= kExplosionFrames; ++i) {
        sprite.Step(*dc);
        PresentAll();
        Wait(kFrameMs);
    }
}
