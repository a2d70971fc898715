#pragma once

#include <QFont>

#include <string>

// A font asked for by face name and cell height in pixels (ascent plus
// descent; a negative height asks for that character height instead). Faces
// this system lacks are replaced by metric-compatible ones.
class CFontObject {
public:
    CFontObject(const std::string& face, int height, int weight, bool italic = false, bool underline = false,
                bool strikeOut = false);

    const QFont& GetFont() const { return m_font; }
    // The font's description, which tells fonts apart.
    const QString& GetKey() const { return m_key; }

    // The installed face drawn for a requested one.
    static QString ReplacementFace(const std::string& face);

private:
    void SetSize(int height);

    QFont m_font;
    QString m_key;
};
