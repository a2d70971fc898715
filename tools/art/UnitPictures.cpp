/*
 * Draws a captioned picture for each distinct pair of nationality and component name found in the
 * order-of-battle files. The trees of units are first walked into one map, and drawing starts only
 * when the last file has been read, so an unreadable file leaves no unit picture written. Each map
 * entry then yields a type and movement class, which select the icon, and a component name, which
 * gives both the caption and the file name.
 */
#include "UnitPictures.h"

#include "ArtOutput.h"
#include "COrderOfBattle.h"
#include "CObOrganization.h"
#include "CObUnit.h"
#include "Draw.h"
#include "Icons.h"
#include "Nations.h"
#include "UnitPictureFile.h"

#include <QFont>
#include <QFontMetricsF>

#include <algorithm>
#include <fstream>
#include <map>
#include <utility>

using namespace art;

namespace {

// The icon picture that shows a unit of this type and movement class best.
int PictureKind(int type, int movement)
{
    // Tracked and helicopter movement are tested in several of the cases below, before the type's
    // ordinary picture is used.
    const bool tracked = movement == MOVEMENT_TRACKED;
    const bool heli = movement == MOVEMENT_HELICOPTER;
    switch (type) {
    case HQ: return tracked ? 20 : movement == MOVEMENT_MOTORIZED ? 16 : movement == MOVEMENT_ARMORED_CAR ? 18 : 3;
    case INF:
    case PAR:
    case COM:
    case ENG:
    // For these types the movement class wins over the type: PAR in a hard halftrack gives 19, the
    // same as INF. The type decides only in the default branch, where PAR gives 37 and REC falls
    // through to 11.
    case REC: {
        switch (movement) {
        case MOVEMENT_SKI: return 12;
        case MOVEMENT_BICYCLE: return 13;
        case MOVEMENT_HORSE: return 14;
        case MOVEMENT_MOTORCYCLE: return 15;
        case MOVEMENT_MOTORIZED: return 16;
        case MOVEMENT_SOFT_HALFTRACK: return 17;
        case MOVEMENT_ARMORED_CAR: return 18;
        case MOVEMENT_HARD_HALFTRACK: return 19;
        case MOVEMENT_TRACKED: return 20;
        case MOVEMENT_HELICOPTER: return 45;
        default: return type == PAR ? 37 : type == COM ? 38 : type == ENG ? 29 : 11;
        }
    }
    case ARM: return movement == MOVEMENT_ARMORED_CAR ? 18 : 21;
    case ART: return tracked ? 23 : heli ? 45 : 22;
    case HART: return tracked ? 23 : 40;
    case ROC: return tracked ? 26 : 24;
    case AT: return tracked ? 28 : heli ? 45 : 27;
    // The tests run from left to right and the last number is the fallback, so an AA unit of a
    // movement class not named here gets 30.
    case AA: return tracked ? 33 : movement == MOVEMENT_MOTORIZED ? 31 : movement == MOVEMENT_HARD_HALFTRACK ? 32 : heli ? 45 : 30;
    case HAA: return tracked ? 33 : 39;
    case HVY:
    case MG: return tracked ? 20 : 34;
    case MOR: return tracked ? 20 : 36;
    case FI:
    case BO:
    case HBO: return 43;
    case RA: return 44;
    case DES:
    case BAT: return 42;
    case SUP: return tracked ? 20 : 46;
    case GM: return tracked ? 28 : heli ? 45 : movement == MOVEMENT_MOTORIZED ? 24 : 27;
    default: return 11;
    }
}

// The model's own name, without the nation prefix the picture's folder already says.
QString Caption(const QString& component)
{
    // Each prefix is three characters long with its space, which is what mid(3) relies on; a
    // prefix of another length would cut the name wrongly. At most one is removed.
    static const char* prefixes[] = {"GE ", "UK ", "US ", "SU ", "IT ", "SS ", "AB ", "FR "};
    for (const char* prefix : prefixes)
        if (component.startsWith(prefix))
            return component.mid(3);
    return component;
}

// Recurses down to the units. A node for which AsUnit gives null is taken to be an organization,
// and the cast below depends on that.
void Collect(const CObNode* node, std::map<std::pair<int, QString>, std::pair<int, int>>& kinds)
{
    if (const CObUnit* unit = node->AsUnit()) {
        const QString component = QString::fromLocal8Bit(unit->m_component.GetText());
        // The nationality later selects a colour and a folder, so a value out of range is dropped
        // here. emplace keeps an existing entry: when a pair turns up again with another type or
        // movement class, the first one found decides the picture.
        if (!component.isEmpty() && node->m_nationality >= 0 && node->m_nationality < NATIONALITY_COUNT)
            kinds.emplace(std::make_pair(int(node->m_nationality), component),
                          std::make_pair(int(unit->m_type), int(unit->m_movementClass)));
        return;
    }
    for (const CObNode* child : static_cast<const CObOrganization*>(node)->m_children)
        Collect(child, kinds);
}

} // namespace

// An empty list succeeds and writes nothing. The result covers reading only; main asks the
// ArtOutput for the count of failed writes.
bool WriteUnitPictures(ArtOutput& out, const QStringList& orderOfBattleFiles)
{
    // Keyed by nationality, then component, so the pictures are written in that order whatever the
    // order of the files.
    std::map<std::pair<int, QString>, std::pair<int, int>> kinds;
    for (const QString& file : orderOfBattleFiles) {
        std::ifstream in(file.toLocal8Bit().constData());
        COrderOfBattle oob;
        if (!in || !oob.Read(in))
            return false;
        for (const CObNode* node : oob.m_nodes)
            Collect(node, kinds);
    }
    for (const auto& [key, kind] : kinds) {
        const auto& [nationality, component] = key;
        Sheet sheet(UNIT_PICTURE_WIDTH, UNIT_PICTURE_HEIGHT, Keying::FIRST_PIXEL);
        SheetPainter p(sheet);
        const QColor body = draw::Mix(nations::CounterColour(nationality), QColor(92, 100, 78), 0.45);
        // The icon leaves 8 pixels free on each side and the bottom 12 rows for the caption. The
        // last argument comes from the component name alone, so two nations with the same
        // component pass the same number.
        icons::DrawPicture(p, QRectF(8, 0, UNIT_PICTURE_WIDTH - 16, UNIT_PICTURE_HEIGHT - 12),
                           PictureKind(kind.first, kind.second), body, unsigned(qHash(component)));
        const QRectF caption(2, UNIT_PICTURE_HEIGHT - 12, UNIT_PICTURE_WIDTH - 4, 11);
        const QString text = Caption(component);
        QFont f("DejaVu Sans");
        f.setPixelSize(9);
        f.setBold(true);
        // A long name is narrowed to fit the picture rather than cut at its edges.
        const double advance = QFontMetricsF(f).horizontalAdvance(text);
        // With 80 pixels of room and a name 100 wide, the stretch is 80 percent. It stops at 50,
        // so a name more than twice as wide as the room still runs over.
        if (advance > caption.width() - 1)
            f.setStretch(std::max(50, int(100 * (caption.width() - 1) / advance)));
        p.setFont(f);
        p.setPen(QColor(16, 16, 18));
        // The dark copy, one pixel right and down, has to be drawn first so that the light text
        // lies on top of its shadow.
        p.drawText(caption.translated(1, 1), Qt::AlignCenter, text);
        p.setPen(QColor(236, 232, 214));
        p.drawText(caption, Qt::AlignCenter, text);
        p.end();
        // Named after the full component, prefix included, and not after the shortened caption.
        const std::string file = UnitPictureFileName(component.toLocal8Bit().toStdString()) + ".bmp";
        out.Write(QString(GetNationalityToken(nationality)) + "/" + UNITS_FOLDER + QString::fromLocal8Bit(file.c_str()),
                  sheet, "unit-pictures");
    }
    return true;
}
