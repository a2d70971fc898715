/*
 * Draws the status bar's day bar and control symbol and keeps its texts. The constructor loads the
 * three day-bar pictures and cuts the symbols once, so later calls need no files and no symbol
 * sheet. SetDayBar composes a new picture through DrawDayBar and puts it in a label, while the
 * control symbol is painted by paintEvent straight onto the bar, left of that label. The status
 * text is kept in m_message so that it can return after a status tip.
 */
#include "CMainStatusBar.h"

#include "ArtLayout.h"
#include "CMaskedBitmap.h"
#include "MaskedImages.h"

#include <QLabel>
#include <QPainter>

namespace {

constexpr int SYMBOL_SIZE = 32;
constexpr int SYMBOLS_PER_ROW = 12;
// The cells of the states 1 to 4 in the symbol sheet.
constexpr int CONTROL_CELLS[5] = {-1, 25, 26, 28, 27};

// Cuts one square out of the sheet, cells counting from 0 along rows of 12. Cell 25 is column 1 of
// row 2, so its corner is (32, 64). Without a picture or mask the result is fully transparent, as
// are pixels beyond the picture's edge.
QImage CutSymbol(const CMaskedBitmap& sheet, int cell)
{
    QImage symbol(SYMBOL_SIZE, SYMBOL_SIZE, QImage::Format_ARGB32);
    symbol.fill(Qt::transparent);
    const CSurface* picture = sheet.GetImage();
    const CSurface* mask = sheet.GetMask().GetImage();
    if (!picture || !mask)
        return symbol;
    const int left = cell % SYMBOLS_PER_ROW * SYMBOL_SIZE;
    const int top = cell / SYMBOLS_PER_ROW * SYMBOL_SIZE;
    for (int y = 0; y < SYMBOL_SIZE; ++y)
        for (int x = 0; x < SYMBOL_SIZE; ++x) {
            const QPoint at(left + x, top + y);
            if (!picture->GetImage().valid(at) || qGray(mask->GetImage().pixel(at)) > 127)
                continue; // the key colour
            // The alpha byte is forced to opaque, whatever the sheet's own format holds there.
            symbol.setPixel(x, y, picture->GetImage().pixel(at) | 0xff000000u);
        }
    return symbol;
}

// Copies the columns [from, to) of a colouring into the bar.
void CopyColumns(QPainter& painter, const QImage& colouring, int from, int to)
{
    // An empty range must be skipped: QPainter takes a source width of 0 or less as "up to the
    // image's right edge" and would paint far too much.
    if (to > from)
        painter.drawImage(QPoint(from, 0), colouring, QRect(from, 0, to - from, colouring.height()));
}

// A two-pixel outline of the columns [left, right), from row 1 down.
void DrawFrame(QImage& bar, int left, int right)
{
    // Row 0 stays untouched. The right column is exclusive, so neighbouring ranges do not overlap.
    const int bottom = bar.height();
    if (right - left <= 0 || bottom <= 1)
        return;
    QPainter painter(&bar);
    const QColor colour = DAY_BAR_FRAME_COLOUR;
    painter.fillRect(QRect(left, 1, right - left, 2), colour);
    painter.fillRect(QRect(left, bottom - 2, right - left, 2), colour);
    painter.fillRect(QRect(left, 1, 2, bottom - 1), colour);
    painter.fillRect(QRect(right - 2, 1, 2, bottom - 1), colour);
}

} // namespace

QImage DrawDayBar(const QImage& day, const QImage& night, const QImage& twilight, const CDayBarState& state)
{
    if (day.isNull())
        return {};
    const int width = day.width();
    // Integer division rounds down. In a bar 72 pixels wide an hour is 3 pixels, so hour 6 starts
    // at column 18.
    const auto position = [width](int hours) { return hours * width / 24; };
    QImage bar = day.convertToFormat(QImage::Format_RGB32);
    {
        // The inner block ends this painter before DrawFrame opens its own, since an image can
        // have just one active painter. With width 72, dawn 6, dusk 18 and twilight 2, night
        // covers columns 0 to 17 and 60 to 71, twilight 18 to 23 and 54 to 59, and the day picture
        // shows through between.
        QPainter painter(&bar);
        const int dawn = position(state.dawnHour);
        const int dusk = position(state.duskHour);
        const int twilightWidth = position(state.twilightHours);
        CopyColumns(painter, night, 0, dawn);
        if (twilightWidth > 0) {
            CopyColumns(painter, twilight, dawn, dawn + twilightWidth);
            CopyColumns(painter, twilight, dusk, dusk + twilightWidth);
        }
        CopyColumns(painter, night, dusk + twilightWidth, width);
    }
    const int frameWidth = position(state.turnHours);
    if (frameWidth > 0) {
        const int shift = state.hour == 0 ? 1 : 0; // keeps the left line in the bar
        const int left = position(state.hour) + shift;
        DrawFrame(bar, left, std::min(left + frameWidth, width));
        // The part past midnight starts again at column 1. With width 72, hour 22 and a turn of 4
        // hours, the frame would span 66 to 78: the first piece is [66, 72), the second [1, 7).
        if (left + frameWidth > width)
            DrawFrame(bar, 1, 1 + left + frameWidth - width);
    }
    return bar;
}

CMainStatusBar::CMainStatusBar(const CMaskedBitmap* symbols, QWidget* parent) : QStatusBar(parent)
{
    const char* const names[3] = {"DayBar.bmp", "NightBar.bmp", "TwilightBar.bmp"};
    for (int i = 0; i < 3; ++i)
        m_bars[i] = LoadDibImage((std::string(art::RESOURCE_FOLDER) + names[i]).c_str());
    if (symbols)
        for (int state = 1; state <= 4; ++state)
            m_symbols[state] = CutSymbol(*symbols, CONTROL_CELLS[state]);
    m_dayPane = new QLabel(this);
    m_dayPane->setFixedWidth(80);
    m_dayPane->setFrameStyle(QFrame::Panel | QFrame::Raised);
    m_dayPane->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_hexPane = new QLabel(this);
    m_hexPane->setFixedWidth(50);
    addPermanentWidget(m_dayPane);
    addPermanentWidget(m_hexPane);
    // A status tip shows over the status text until it ends.
    connect(this, &QStatusBar::messageChanged, this, [this](const QString& shown) {
        if (shown.isEmpty() && !m_message.isEmpty())
            showMessage(m_message);
    });
    // Needs the pictures and the label made above. The default state has no twilight and dusk at
    // 0, so the first bar is all night without a frame.
    SetDayBar({});
}

void CMainStatusBar::SetMessageText(const QString& text)
{
    // Stored before showing, because showMessage can emit messageChanged at once. An empty text
    // then finds m_message empty too, and the handler does not bring the old text back.
    m_message = text;
    showMessage(text);
}

void CMainStatusBar::SetHexText(int x, int y)
{
    m_hexPane->setText(QStringLiteral("(%1, %2)").arg(x).arg(y));
}

QString CMainStatusBar::GetHexText() const
{
    return m_hexPane->text();
}

void CMainStatusBar::SetDayBar(const CDayBarState& state)
{
    m_dayBar = DrawDayBar(m_bars[0], m_bars[1], m_bars[2], state);
    m_dayPane->setPixmap(QPixmap::fromImage(m_dayBar));
}

QWidget* CMainStatusBar::GetDayBarPane() const
{
    return m_dayPane;
}

void CMainStatusBar::SetControlIcon(int state)
{
    // A state outside 0 to 4 becomes 0, which keeps m_controlState a valid index into m_symbols.
    m_controlState = state >= 0 && state <= 4 ? state : 0;
    update();
}

QRect CMainStatusBar::GetControlIconRect() const
{
    if (m_controlState == 0)
        return {};
    // Taken from the label's present position, so the symbol follows a resize. With the label at x
    // 300 the symbol covers 266 to 297.
    const int right = m_dayPane->geometry().left() - 2;
    return {right - SYMBOL_SIZE, height() / 2 - SYMBOL_SIZE / 2, SYMBOL_SIZE, SYMBOL_SIZE};
}

void CMainStatusBar::paintEvent(QPaintEvent* event)
{
    // The base paints first; otherwise the message area would cover the symbol.
    QStatusBar::paintEvent(event);
    if (m_controlState == 0)
        return;
    QPainter painter(this);
    painter.drawImage(GetControlIconRect().topLeft(), m_symbols[m_controlState]);
}
