/*
 * Builds small solid models from simple parts and paints them into one cell, turned to a facing
 * and tinted for a side. Draw asks Model for the part list of a row, orders the parts by depth and
 * hands them one at a time to a Renderer, which turns model points about the vertical axis,
 * flattens them to the screen and fills the shapes. There is no depth buffer: what is painted
 * later covers what came before, so the painting order alone decides which part hides another. A
 * row that Model does not list gives an empty list and draws nothing.
 */
#include "Figures.h"

#include "Draw.h"
#include "Palette.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace figures {

namespace {

// Model space: x right, y forward (the facing), z up; one unit is one pixel
// of a 32-pixel cell.
struct V3 {
    double x, y, z;
};

// The use of the two points depends on the shape. A barrel runs from `at` to `size`, a wheel keeps
// its radius in size.z, a disc keeps its radius in size.x, and a man ignores `size`.
struct Part {
    enum Shape { BOX, BARREL, MAN, WHEEL, DISC } shape;
    V3 at;      // centre of the base
    V3 size;    // length along y, width along x, height (box); barrel: end point in `size`
    int tone;   // 0 body, 1 light, 2 dark, 3 neutral (tyres, tracks)
};

// Keeps one facing, scale and side for a whole model. It changes the painter's pen and brush
// without putting them back, so the caller has to save and restore around it.
class Renderer {
public:
    Renderer(QPainter& p, QPointF origin, double facingRadians, double scale, int side)
        : m_p(p), m_origin(origin), m_cos(std::cos(facingRadians)), m_sin(std::sin(facingRadians)), m_scale(scale),
          m_side(side)
    {
    }

    // World after turning: facing 0 looks up the screen (away from the viewer).
    V3 Turn(V3 v) const { return {v.x * m_cos + v.y * m_sin, -v.x * m_sin + v.y * m_cos, v.z}; }
    // Expects a point that has already been turned. Screen y grows downwards, so both distance and
    // height are subtracted: 10 units farther away moves a point 5.5 pixels up at scale 1, and 10
    // units higher moves it 9 pixels up.
    QPointF Project(V3 w) const
    {
        return m_origin + QPointF(w.x, -w.y * 0.55 - w.z * 0.9) * m_scale;
    }
    QColor Tone(int tone, double light) const
    {
        QColor c = tone == 0 ? palette::Side(m_side) : tone == 1 ? palette::SideLight(m_side)
                  : tone == 2 ? palette::SideDark(m_side) : QColor(56, 56, 54);
        // Only the body tone is mixed; the light and dark tones keep the palette's colour, which
        // sets a turret off from its hull.
        if (tone == 0)
            c = draw::Mix(c, QColor(96, 102, 80), 0.35); // olive drab under the side's tint
        return draw::Shade(c, light);
    }
    // Judges a part by its `at` point alone, so a long barrel counts as lying where it starts. A
    // larger value is farther from the viewer.
    double Depth(const Part& part) const { return Turn(part.at).y; }

    void Draw(const Part& part)
    {
        const QColor edge(28, 28, 30);
        // Boxes, wheels and discs are outlined with this pen; barrels and men set their own.
        // Widths are multiplied by the scale so that outlines keep their proportion in the smaller
        // cells.
        m_p.setPen(QPen(edge, 0.55 * m_scale, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        switch (part.shape) {
        case Part::BOX: Box(part); break;
        case Part::BARREL: {
            const QPointF a = Project(Turn(part.at)), b = Project(Turn(part.size));
            // A wide dark line under a narrower coloured one leaves a rim of half a unit along
            // both sides. The flat caps end both lines at the same place, so the ends have no rim.
            m_p.setPen(QPen(edge, 2.0 * m_scale, Qt::SolidLine, Qt::FlatCap));
            m_p.drawLine(a, b);
            m_p.setPen(QPen(Tone(part.tone, 1.0), 1.0 * m_scale, Qt::SolidLine, Qt::FlatCap));
            m_p.drawLine(a, b);
            break;
        }
        case Part::MAN: {
            const V3 w = Turn(part.at);
            // Height is added after turning, which is fine because Turn leaves z alone. The head
            // lands 7.5 * 0.9 = 6.75 units above the feet on the screen.
            const QPointF feet = Project(w), head = Project({w.x, w.y, w.z + 7.5});
            m_p.setBrush(QColor(0, 0, 0, 60));
            m_p.setPen(Qt::NoPen);
            m_p.drawEllipse(feet, 1.8 * m_scale, 0.9 * m_scale);
            m_p.setPen(QPen(edge, 0.5 * m_scale));
            m_p.setBrush(Tone(part.tone, 1.0));
            // The body hangs from one unit below the head's centre down to the feet and stays
            // upright at any facing. The head is painted afterwards and covers its upper edge.
            m_p.drawRoundedRect(QRectF(feet.x() - 1.3 * m_scale, head.y() + 1 * m_scale, 2.6 * m_scale,
                                       feet.y() - head.y() - 1 * m_scale),
                                1 * m_scale, 1 * m_scale);
            m_p.setBrush(Tone(2, 1.1));
            m_p.drawEllipse(head, 1.4 * m_scale, 1.3 * m_scale);
            // The rifle points the way the man faces.
            const QPointF tip = Project(Turn({part.at.x + 0.6, part.at.y + 4.0, part.at.z + 4.5}));
            m_p.setPen(QPen(edge, 0.6 * m_scale, Qt::SolidLine, Qt::RoundCap));
            m_p.drawLine(Project({w.x, w.y, w.z + 4.2}), tip);
            break;
        }
        case Part::WHEEL: {
            const V3 w = Turn(part.at);
            // Raised by the radius, so that `at` can stay on the ground where the wheel stands.
            const QPointF c = Project({w.x, w.y, w.z + part.size.z});
            m_p.setBrush(Tone(3, 1.0));
            m_p.drawEllipse(c, part.size.z * m_scale * (0.35 + 0.65 * std::fabs(m_cos)),
                            part.size.z * m_scale * 0.9);
            break;
        }
        case Part::DISC: {
            const V3 w = Turn(part.at);
            const QPointF c = Project(w);
            m_p.setBrush(Tone(part.tone, 1.0));
            // The height uses the same 0.55 as Project does for distance, which makes the disc
            // look as if it lies flat.
            m_p.drawEllipse(c, part.size.x * m_scale, part.size.x * 0.55 * m_scale);
            break;
        }
        }
    }

private:
    void Box(const Part& b)
    {
        const double hx = b.size.x / 2, hy = b.size.y / 2, h = b.size.z;
        // Counter-clockwise seen from above. Turning keeps that order, and the outward normals
        // below depend on it.
        const V3 local[4] = {{-hx, -hy, 0}, {hx, -hy, 0}, {hx, hy, 0}, {-hx, hy, 0}};
        V3 base[4];
        for (int i = 0; i < 4; ++i)
            base[i] = Turn({b.at.x + local[i].x, b.at.y + local[i].y, b.at.z});
        // Side faces that look towards the viewer (their outward normal points down the screen).
        for (int i = 0; i < 4; ++i) {
            const V3 a = base[i], c = base[(i + 1) % 4];
            const double nx = c.y - a.y, ny = -(c.x - a.x); // outward for counter-clockwise base
            // Faces turned away or seen edge-on are skipped. At facing 0 only the rear face
            // remains; at facing 1 the rear and the right face do. Passing this test also means
            // the normal is not zero, so the division below is sound.
            if (ny >= 0)
                continue;
            // Uses the turned normal, so the light stays at the left of the screen while the model
            // rotates. At facing 1 the rear face gets about 0.88 and the right face 0.63; one
            // looking straight at the viewer gets 0.72.
            const double light = 0.72 + 0.18 * (-nx / std::hypot(nx, ny));
            QPolygonF face;
            face << Project(a) << Project(c) << Project({c.x, c.y, c.z + h}) << Project({a.x, a.y, a.z + h});
            m_p.setBrush(Tone(b.tone, light));
            m_p.drawPolygon(face);
        }
        QPolygonF top;
        for (const V3& v : base)
            top << Project({v.x, v.y, v.z + h});
        // Painted after the sides and lighter than any of them, since their light goes no higher
        // than 0.90.
        m_p.setBrush(Tone(b.tone, 1.12));
        m_p.drawPolygon(top);
    }

    QPainter& m_p;
    QPointF m_origin;
    double m_cos, m_sin, m_scale;
    int m_side;
};

Part Box(double x, double y, double z, double w, double l, double h, int tone = 0)
{
    return {Part::BOX, {x, y, z}, {w, l, h}, tone};
}
Part Barrel(V3 a, V3 b, int tone = 2) { return {Part::BARREL, a, b, tone}; }
Part Man(double x, double y, int tone = 0) { return {Part::MAN, {x, y, 0}, {}, tone}; }
Part Wheel(double x, double y, double r) { return {Part::WHEEL, {x, y, 0}, {0, 0, r}, 3}; }

// `w` is measured over the outer edges: with 10, the tracks are centred at 3.8 to either side and
// reach out to 5.
void AddTracks(std::vector<Part>& m, double w, double l)
{
    m.push_back(Box(-w / 2 + 1.2, 0, 0, 2.4, l, 2.6, 3));
    m.push_back(Box(w / 2 - 1.2, 0, 0, 2.4, l, 2.6, 3));
}
void AddWheels(std::vector<Part>& m, double w, std::initializer_list<double> ys)
{
    for (double y : ys) {
        m.push_back(Wheel(-w / 2, y, 1.5));
        m.push_back(Wheel(w / 2, y, 1.5));
    }
}
// The hull top is at 1.5 + 3.4 = 4.9, and the turret stands exactly there. Rows that pass false
// for `turret` stack their own superstructure at that height, and `gun` then has no effect.
void Tank(std::vector<Part>& m, double gun, bool turret = true, int tone = 0)
{
    AddTracks(m, 10, 16);
    m.push_back(Box(0, 0, 1.5, 9, 15, 3.4, tone));
    if (turret) {
        m.push_back(Box(0, -1, 4.9, 6, 6.5, 2.6, 1));
        m.push_back(Barrel({0, 2, 6.2}, {0, 2 + gun, 6.4}));
    }
}
// The cargo bed ends at height 5.4, which is where rows that load something on the truck place it.
// Halftrack has the same top height.
void Truck(std::vector<Part>& m, int cargoTone = 1)
{
    AddWheels(m, 7.5, {-4.5, 4.5});
    m.push_back(Box(0, 4.8, 1.2, 7, 4.6, 4.6, 0));
    m.push_back(Box(0, -2.2, 1.2, 7.6, 9.5, 4.2, cargoTone));
}
void Halftrack(std::vector<Part>& m)
{
    m.push_back(Box(-3.3, -2.5, 0, 2.2, 8, 2.4, 3));
    m.push_back(Box(3.3, -2.5, 0, 2.2, 8, 2.4, 3));
    AddWheels(m, 7.5, {5.0});
    m.push_back(Box(0, 0, 1.2, 7.4, 14, 4.2, 0));
}
// `elevation` is the rise of the muzzle in units, not an angle: length 9 with elevation 4 ends the
// barrel at y = 10, z = 7.5.
void TowedGun(std::vector<Part>& m, double length, double elevation, bool heavy)
{
    m.push_back(Wheel(-3, 0, heavy ? 2.0 : 1.6));
    m.push_back(Wheel(3, 0, heavy ? 2.0 : 1.6));
    m.push_back(Box(0, -4, 0.5, 1.4, 7, 1.2, 2));
    m.push_back(Box(0, 0.5, 1.6, 5, 2.0, 3.0, 0));
    m.push_back(Barrel({0, 1, 3.5}, {0, 1 + length, 3.5 + elevation}, 2));
}
// `men` must not exceed 4, the number of spots. With two men the place in front stays free for the
// equipment a row adds there.
void Squad(std::vector<Part>& m, int men = 3)
{
    const double spots[4][2] = {{-3.5, -2}, {3.5, -2}, {0, 3}, {0, -6}};
    for (int i = 0; i < men; ++i)
        m.push_back(Man(spots[i][0], spots[i][1]));
}

// Heights have to be chosen so that parts meet, for nothing here checks for gaps or overlaps. Row
// 21 and numbers outside the table fall through to an empty list.
std::vector<Part> Model(int row)
{
    std::vector<Part> m;
    switch (row) {
    case 0: Squad(m); break;                                    // infantry and the like
    case 1: Squad(m, 2); m.push_back(Box(0, 3, 0, 3, 1.5, 1.6, 2)); m.push_back(Barrel({0, 3, 1.6}, {0, 8, 1.8})); break;
    case 2: Halftrack(m); break;                                // halftrack carrying troops
    case 3: TowedGun(m, 9, 4, false); m.push_back(Man(-4, -6)); break;
    case 4: Tank(m, 10, false); m.push_back(Box(0, -1, 4.9, 7, 9, 2.2, 1)); m.push_back(Barrel({0, 3, 6}, {0, 13, 6.2})); break;
    case 5: Tank(m, 9); break;
    case 6: Tank(m, 0, false); m.push_back(Box(0, -2, 4.9, 8, 9, 3.4, 1)); m.push_back(Barrel({0, 2, 7}, {0, 11, 10})); break;
    case 7: Truck(m, 2); m.push_back(Box(0, -2, 5.4, 6, 8, 1.6, 1)); break; // rocket lorry
    case 8: AddWheels(m, 8, {-4.5, 0, 4.5}); m.push_back(Box(0, 0, 1.2, 8, 13, 3.6, 0)); m.push_back(Box(0, 0, 4.8, 5, 5, 2.2, 1)); m.push_back(Barrel({0, 2, 5.8}, {0, 8, 5.9})); break;
    case 9: Halftrack(m); m.push_back(Barrel({-1, -2, 5.4}, {-1, 2, 12})); m.push_back(Barrel({1, -2, 5.4}, {1, 2, 12})); break;
    case 10: TowedGun(m, 11, 9, true); break;
    case 11: TowedGun(m, 13, 6, true); m.push_back(Man(4, -7)); break;
    case 12: Truck(m); break;
    case 13: Truck(m); m.push_back(Box(0, -12, 0.5, 1.2, 5, 1.0, 2)); m.push_back(Wheel(-2.4, -14, 1.3)); m.push_back(Wheel(2.4, -14, 1.3)); break;
    case 14: for (double x : {-3.0, 3.0}) { m.push_back(Box(x - 0.8, 0, 0, 0.6, 10, 0.4, 3)); m.push_back(Box(x + 0.8, 0, 0, 0.6, 10, 0.4, 3)); m.push_back(Man(x, 0)); } break;
    case 15: m.push_back(Box(0, 0, 3, 3.4, 9, 3.6, 3)); m.push_back(Box(0, 5, 5, 2, 3, 2.4, 3)); m.push_back(Box(0, -1, 6.6, 4.2, 5, 1.8, 1)); m.push_back(Man(4, 4)); break;
    case 16: Squad(m, 2); m.push_back(Box(0, 4, 0, 6, 2, 1.6, 1)); break; // engineers with bridging kit
    case 17: TowedGun(m, 11, 1, false); m.push_back(Box(0, 1.8, 1.6, 6, 0.6, 3.4, 0)); break;
    case 18: m.push_back(Wheel(-3, -2, 1.6)); m.push_back(Wheel(3, -2, 1.6)); m.push_back(Box(0, 0, 2.2, 5, 10, 1.6, 1)); m.push_back(Barrel({0, -3, 4}, {0, 6, 9})); break;
    case 19: Halftrack(m); m.push_back(Box(0, -2, 5.4, 6, 8, 1.0, 1)); break;
    case 20: Halftrack(m); m.push_back(Box(0, -13, 0.5, 1.2, 5, 1.0, 2)); m.push_back(Wheel(-2.4, -15, 1.3)); m.push_back(Wheel(2.4, -15, 1.3)); break;
    case 22: Truck(m); m.push_back(Barrel({-1, -2, 5.4}, {-1, 2, 12})); m.push_back(Barrel({1, -2, 5.4}, {1, 2, 12})); break;
    case 23: Squad(m, 2); m.push_back({Part::DISC, {0, 3, 0}, {2.2, 0, 0}, 2}); m.push_back(Barrel({0, 3, 0.5}, {0, 6, 8})); break;
    case 24: Tank(m, 0, false); m.push_back(Box(0, -2, 4.9, 7, 10, 2.6, 1)); m.push_back(Barrel({0, -4, 7}, {0, 5, 10})); break;
    case 25: TowedGun(m, 6, 8, false); m.push_back(Barrel({1.4, 1, 3.5}, {1.4, 6, 11.5})); break;
    case 26: Tank(m, 0, false); m.push_back(Box(0, -1, 4.9, 6, 6, 3.0, 1)); m.push_back(Barrel({-1, 0, 7}, {-1, 5, 13})); m.push_back(Barrel({1, 0, 7}, {1, 5, 13})); break;
    case 27: for (double x : {-3.0, 3.0}) { m.push_back(Wheel(x, -3, 1.5)); m.push_back(Wheel(x, 3, 1.5)); m.push_back(Box(x, 0, 1.5, 1.6, 6, 1.2, 0)); m.push_back(Man(x, -0.5)); } break;
    case 28: Tank(m, 0, false); m.push_back(Box(0, -1, 4.9, 8, 9, 1.6, 1)); break;
    case 29: m.push_back(Box(-3, 0, 3, 3, 8, 3.2, 3)); m.push_back(Box(-3, 5, 5, 2, 3, 2.2, 3)); m.push_back(Man(3, 0)); m.push_back(Box(-3, -1, 6.2, 3.6, 4, 1.6, 1)); break;
    case 30: for (double x : {-3.0, 3.0}) { m.push_back(Wheel(x, -3, 1.4)); m.push_back(Wheel(x, 3, 1.4)); m.push_back(Man(x, 0)); } break;
    case 31: m.push_back(Box(0, 0, 0, 7, 22, 3.4, 2)); m.push_back(Box(0, -2, 3.4, 4, 7, 3.0, 1)); m.push_back(Barrel({0, 4, 4}, {0, 10, 4.4})); break;
    case 32: m.push_back(Box(0, 0, 4, 4, 12, 3.6, 0)); m.push_back(Barrel({0, -6, 6}, {0, -13, 6.8}, 0)); m.push_back(Barrel({-9, 0, 8.6}, {9, 0, 8.6}, 2)); m.push_back(Barrel({0, -8, 8.6}, {0, 8, 8.6}, 2)); break;
    case 33: Truck(m, 1); m.push_back(Box(0, -2, 5.4, 6, 4, 2.0, 2)); break;
    default: break;
    }
    return m;
}

} // namespace

void Draw(QPainter& p, const QRectF& cell, int row, int facing, int side)
{
    const double scale = cell.width() / 32.0;
    // Up faces away from the viewer; clockwise steps of 60 degrees.
    const double angle = facing * M_PI / 3.0;
    // The model's origin sits 5 units below the middle of the cell, leaving room for the height
    // above it. In a 32 by 32 cell at (0, 0) that is the point (16, 21).
    Renderer r(p, cell.center() + QPointF(0, 5 * scale), angle, scale, side);
    std::vector<Part> model = Model(row);
    std::stable_sort(model.begin(), model.end(), [&](const Part& a, const Part& b) {
        // Farther parts first; at equal depth, lower parts first.
        const double da = r.Depth(a), db = r.Depth(b);
        if (std::fabs(da - db) > 0.5)
            return da > db;
        return a.at.z < b.at.z;
    });
    p.save();
    for (const Part& part : model)
        r.Draw(part);
    p.restore();
}

} // namespace figures
