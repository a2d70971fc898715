#pragma once

#include "CCounters3DView.h"

#include <functional>
#include <memory>

class CSpriteAnimation;
class CTracerLine;

// Layer 9 of the map window: the firing, impact and explosion animations,
// played frame by frame on the composition buffer, each frame presented
// before its wait. Nothing else runs meanwhile. Every wait goes through one
// delay function, which sleeps unless replaced.
class CAnimationView : public CCounters3DView {
public:
    using CDelayFunction = std::function<void(int milliseconds)>;

    explicit CAnimationView(const CGame& game, QWidget* parent = nullptr);
    ~CAnimationView() override;

    // Replaces the waits between frames; null sleeps again.
    void SetDelayFunction(CDelayFunction delay) { m_delay = std::move(delay); }

    // In the 3D views, when the fire is to be seen: the firer's flash and
    // the tracer of the last fire; otherwise a pause.
    void PlayFireAnimation(const CPlacedUnit& firer, int x1, int y1, int x2, int y2);
    // In the 3D views only: a barrage for indirect fire, else a burst at the
    // target unit's place of the last fire.
    void PlayImpactAnimation(const CPlacedUnit& firer, int x, int y);
    // Explosions, in every view mode.
    void PlayMineExplosion(int x, int y, CHexDirection direction);
    void PlayBombExplosion(int x, int y);
    void PlayAssaultExplosion(int x, int y);

    // A wait through the delay function (the frame's pauses too).
    void Wait(int milliseconds);

protected:
    // The animation cell size: 16 in 3D Zoom-Out, else 32.
    int GetAnimationCell() const;

private:
    void PlayExplosion(int x, int y, CHexDirection hexside, int startCell);
    void PlayBurst(const CPlacedUnit& firer, int x, int y);
    void PlayBarrage(int x, int y);
    void Pause();
    // The visible part of the map, in map pixels.
    CPixelRect VisibleMapRect() const;
    CPixelPoint CellOf(int index) const;

    CDelayFunction m_delay;
    std::unique_ptr<CTracerLine> m_tracer;
    std::unique_ptr<CSpriteAnimation> m_sprites[3];
};
