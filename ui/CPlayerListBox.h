#pragma once

#include "CFontObject.h"
#include "COwnerDrawListBox.h"

#include <memory>

class CMaskedBitmap;

// The players of one side, a line each: the player's colour from
// "Resources/Players.bmp", then the name, bold for the first player (the
// Commander) and red once the player has completed the turn. A line's item
// data holds the player's flags.
class CPlayerListBox : public COwnerDrawListBox {
public:
    static constexpr int ROW_HEIGHT = 14;
    static constexpr int IMAGE_WIDTH = 18;
    static constexpr int IMAGE_HEIGHT = 12;
    static constexpr int TEXT_LEFT = 20;
    static constexpr unsigned FLAG_TURN_COMPLETED = 0x1;

    explicit CPlayerListBox(QWidget* parent = nullptr);
    ~CPlayerListBox() override;

    // Appends a line; the name is shown as it is (it comes from other
    // computers), never as markup.
    void AddPlayer(const QString& name, unsigned flags);
    unsigned GetItemFlags(int row) const;
    void SetItemFlags(int row, unsigned flags);

    // The line's image is the strip's image row + 1; none from the ninth
    // player on, beyond the strip.
    void DrawItem(CSurface& target, int row, const CPixelRect& rect, unsigned state) const override;

private:
    CFontObject m_font;
    CFontObject m_boldFont;
    std::unique_ptr<CMaskedBitmap> m_images; // null when the bitmap is missing
};
