/*
 * Turns a requested face, height and style into a QFont: the constructor swaps the face, sets the
 * style, then sizes the font, and takes the key last so that it covers all of them.
 */
#include "CFontObject.h"

#include "DrawTypes.h"

#include <QFontMetrics>

#include <algorithm>
#include <cmath>

namespace {
struct CFaceReplacement {
    const char* requested;
    const char* installed;
};

// Liberation Sans keeps the widths of the common sans-serif faces, so text
// boxes laid out for them still fit.
constexpr CFaceReplacement kReplacements[] = {
    {"Arial", "Liberation Sans"},
    {"MS Sans Serif", "Liberation Sans"},
    {"Small Font", "Liberation Sans"},
    {"Small Fonts", "Liberation Sans"},
};

constexpr int kDefaultCellHeight = 16;
}

QString CFontObject::ReplacementFace(const std::string& face)
{
    for (const CFaceReplacement& replacement : kReplacements) {
        // The match is exact and case-sensitive; a face that is not in the table passes through
        // unchanged.
        if (face == replacement.requested)
            return QString::fromLatin1(replacement.installed);
    }
    return QString::fromLatin1(face.c_str());
}

CFontObject::CFontObject(const std::string& face, int height, int weight, bool italic, bool underline,
                         bool strikeOut)
{
    m_font.setFamily(ReplacementFace(face));
    m_font.setBold(weight >= kWeightBold);
    m_font.setItalic(italic);
    m_font.setUnderline(underline);
    m_font.setStrikeOut(strikeOut);
    m_font.setStyleStrategy(QFont::PreferAntialias);
    SetSize(height);
    m_key = m_font.key();
}

void CFontObject::SetSize(int height)
{
    if (height < 0) {
        m_font.setPixelSize(-height);
        return;
    }
    // A cell height: scale the character size until ascent + descent fit it.
    const int cell = height == 0 ? kDefaultCellHeight : height;
    m_font.setPixelSize(cell);
    const int measured = QFontMetrics(m_font).height();
    // One proportional correction: a cell of 16 that measures 18 gives 16 * 16 / 18 = 14.2, so 14
    // pixels. The lower bound of 1 is there because setPixelSize needs a positive size.
    if (measured > 0 && measured != cell)
        m_font.setPixelSize(std::max(1, static_cast<int>(std::lround(static_cast<double>(cell) * cell / measured))));
}
