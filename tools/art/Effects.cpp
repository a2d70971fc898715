#include "Effects.h"

#include "ArtOutput.h"
#include "Draw.h"

#include <QRadialGradient>

#include <cmath>

using namespace art;

namespace {

// One frame of a burst in a 32-pixel frame: a flash that swells, a fireball
// that turns to smoke, and flying debris. `t` runs 0 .. 1 over the animation.
void Burst(QPainter& p, QPointF c, double t, double size, unsigned seed, bool dusty, bool ground)
{
    draw::Rng rng(seed);
    const double grow = std::min(1.0, t * 2.2);
    // Smoke, later and larger.
    if (t > 0.25) {
        const double st = (t - 0.25) / 0.75;
        const int alpha = int(240 - 80 * st); // stays above the cut-off so the last frame still shows
        for (int i = 0; i < 5; ++i) {
            // Kept inside the frame: the cloud rises and spreads only so far.
            const QPointF o(rng.Range(-0.3, 0.3) * size * (0.5 + 0.5 * st), -st * size * 0.2 - rng.Range(0, 0.1) * size);
            const double r = size * (0.14 + 0.14 * st) * rng.Range(0.8, 1.1);
            const QColor smoke = dusty ? QColor(150, 128, 96, alpha) : QColor(90, 86, 84, alpha);
            p.setPen(Qt::NoPen);
            p.setBrush(smoke);
            p.drawEllipse(c + o, r, r * 0.85);
        }
    }
    // Fire.
    if (t < 0.75) {
        const double ft = t / 0.75;
        const double r = size * (0.18 + 0.34 * grow) * (1 - 0.4 * ft);
        QRadialGradient g(c, r);
        g.setColorAt(0, QColor(255, 250, 200));
        g.setColorAt(0.45, QColor(255, 190, 60));
        g.setColorAt(0.85, QColor(230, 90, 30));
        g.setColorAt(1, QColor(160, 40, 20));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(c, r, r * (ground ? 0.8 : 1.0));
    }
    // Debris sparks fly out early on.
    if (t < 0.6) {
        p.setPen(QPen(QColor(255, 210, 90), std::max(0.6, size * 0.04), Qt::SolidLine, Qt::RoundCap));
        for (int i = 0; i < 7; ++i) {
            const double a = rng.Range(ground ? M_PI * 1.05 : 0, M_PI * 2);
            const double d = size * (0.2 + 0.45 * t / 0.6);
            const QPointF dir(std::cos(a), std::sin(a) * (ground ? 0.8 : 1));
            p.drawLine(c + dir * d, c + dir * (d + size * 0.08));
        }
    }
}

void Explosion(QPainter& p, const QRectF& cell, int row, int frame)
{
    const double t = frame / 11.0;
    const double s = cell.width();
    const QPointF c = cell.center() + QPointF(0, s * 0.12);
    switch (row) {
    case 1: case 2: case 3: // barrage bursts and mines, bombs
        Burst(p, c, t, s * (row == 3 ? 0.95 : 0.85), 100 + row, true, true);
        break;
    case 4: case 5: // light direct fire: small puffs
        Burst(p, c, t, s * (row == 4 ? 0.55 : 0.62), 200 + row, row == 5, false);
        break;
    case 6: case 7: case 8: // heavy direct fire
        Burst(p, c, t, s * (0.75 + 0.06 * (row - 6)), 300 + row, row == 8, row != 7);
        break;
    case 9: { // assault: several small bursts around the middle
        for (int k = 0; k < 3; ++k) {
            const double tk = std::clamp(t * 1.4 - k * 0.2, 0.0, 1.0);
            if (tk < 0 || tk >= 1)
                continue;
            const QPointF o(std::cos(k * 2.1) * s * 0.2, std::sin(k * 2.1) * s * 0.12);
            Burst(p, c + o, tk, s * 0.5, 400 + k, k == 1, false);
        }
        break;
    }
    default: break;
    }
}

// A muzzle flash pointing the way of the facing: frames 0..6 flare and fade.
void Flash(QPainter& p, const QRectF& cell, int facing, int frame)
{
    const double s = cell.width();
    const double angle = (90.0 - 60.0 * facing) * M_PI / 180.0;
    const QPointF dir(std::cos(angle), -std::sin(angle) * 0.6);
    const QPointF c = cell.center() - dir * s * 0.15;
    const double strength[7] = {0.7, 1.0, 0.85, 0.6, 0.4, 0.25, 0.12};
    const double k = strength[frame];
    if (frame < 4) {
        QRadialGradient g(c + dir * s * 0.2 * k, s * 0.36 * k);
        g.setColorAt(0, QColor(255, 252, 220));
        g.setColorAt(0.5, QColor(255, 200, 70));
        g.setColorAt(1, QColor(240, 110, 30));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        QPolygonF cone;
        const QPointF n(-dir.y(), dir.x());
        cone << c << c + dir * s * 0.5 * k + n * s * 0.16 * k << c + dir * s * 0.62 * k
             << c + dir * s * 0.5 * k - n * s * 0.16 * k;
        p.drawPolygon(cone);
        p.drawEllipse(c + dir * s * 0.12, s * 0.12 * k + 1, s * 0.1 * k + 1);
    }
    // Smoke left hanging at the muzzle.
    if (frame >= 2) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(170, 166, 160, int(230 - frame * 12)));
        const double r = s * (0.08 + 0.035 * frame);
        p.drawEllipse(c + dir * s * (0.3 + 0.03 * frame) - QPointF(0, frame * s * 0.02), r, r * 0.8);
    }
}

} // namespace

void WriteEffectSheets(ArtOutput& out)
{
    for (bool half : {false, true}) {
        const SheetGrid e = half ? EXPLOSIONS_HALF : EXPLOSIONS;
        Sheet ex = draw::MakeSheet(e, false);
        draw::ForEachCell(ex, e, false, QPointF(0, 0), [&](QPainter& p, int frame, int row) {
            if (row >= EXPLOSION_FIRST_ROW)
                Explosion(p, QRectF(0, 0, e.cellWidth, e.cellHeight), row, frame);
        });
        out.Write(QString(MAP_FOLDER) + (half ? "3DExplosions50.bmp" : "3DExplosions100.bmp"), ex, "effects");

        const SheetGrid f = half ? FIRING_HALF : FIRING;
        Sheet fire = draw::MakeSheet(f, false);
        draw::ForEachCell(fire, f, false, QPointF(0, 0), [&](QPainter& p, int frame, int facing) {
            Flash(p, QRectF(0, 0, f.cellWidth, f.cellHeight), facing, frame);
        });
        out.Write(QString(MAP_FOLDER) + (half ? "3DFiring50.bmp" : "3DFiring100.bmp"), fire, "effects");
    }
}
