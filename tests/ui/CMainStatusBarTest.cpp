#include "CMainFrame.h"
#include "CMainStatusBar.h"
#include "CMapView.h"
#include "MaskedImages.h"
#include "FrameTestSupport.h"
#include "GameStartup.h"
#include "QtTestApplication.h"

#include <memory>
#include <string>

namespace {

// Three colourings two pixels to the hour, told apart by their colour.
const QColor DAY(250, 250, 250);
const QColor NIGHT(0, 0, 40);
const QColor TWILIGHT(200, 120, 60);

QImage Colouring(const QColor& colour)
{
    QImage image(48, 16, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// What each column of the bar shows in its middle row: D day, N night,
// T twilight, F the frame.
std::string Columns(const QImage& bar, int row = 8)
{
    std::string columns;
    for (int x = 0; x < bar.width(); ++x) {
        const QColor pixel = bar.pixelColor(x, row);
        columns += pixel == DAY ? 'D' : pixel == NIGHT ? 'N' : pixel == TWILIGHT ? 'T'
                 : pixel == DAY_BAR_FRAME_COLOUR ? 'F' : '?';
    }
    return columns;
}

QImage Draw(const CDayBarState& state)
{
    return DrawDayBar(Colouring(DAY), Colouring(NIGHT), Colouring(TWILIGHT), state);
}

TEST(DayBarTest, NightTwilightAndDayLieWhereTheirHoursAre)
{
    const struct {
        CDayBarState state;
        const char* columns;
    } cases[] = {
        // No dawn and dusk turns: night from dusk on.
        {{10, 0, 6, 20, 0}, "NNNNNNNNNNNNDDDDDDDDDDDDDDDDDDDDDDDDDDDDNNNNNNNN"},
        {{10, 0, 4, 18, 2}, "NNNNNNNNTTTTDDDDDDDDDDDDDDDDDDDDDDDDTTTTNNNNNNNN"},
        {{10, 0, 0, 24, 0}, "DDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDD"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.columns);
        EXPECT_EQ(Columns(Draw(c.state)), c.columns);
    }
}

TEST(DayBarTest, TheFrameCoversTheTurnAndWrapsPastMidnight)
{
    const struct {
        int hour;
        int turnHours;
        const char* columns;
    } cases[] = {
        {10, 2, "NNNNNNNNTTTTDDDDDDDDFFFFDDDDDDDDDDDDTTTTNNNNNNNN"},
        // Hours 22 to 24, then 0 to 2 from one pixel in.
        {22, 4, "NFFFFNNNTTTTDDDDDDDDDDDDDDDDDDDDDDDDTTTTNNNNFFFF"},
        // At hour 0 the frame moves one pixel right, its left line in the bar.
        {0, 2, "NFFFFNNNTTTTDDDDDDDDDDDDDDDDDDDDDDDDTTTTNNNNNNNN"},
        {10, 0, "NNNNNNNNTTTTDDDDDDDDDDDDDDDDDDDDDDDDTTTTNNNNNNNN"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hour << " + " << c.turnHours);
        const QImage bar = Draw({c.hour, c.turnHours, 4, 18, 2});
        EXPECT_EQ(Columns(bar), c.columns);
        // The frame's top lies one pixel down: row 0 is never framed.
        EXPECT_EQ(Columns(bar, 0), Columns(Draw({c.hour, 0, 4, 18, 2}), 0));
    }
    // Along the top and the bottom the frame runs across the turn.
    const QImage bar = Draw({10, 2, 4, 18, 2});
    EXPECT_EQ(Columns(bar, 1).substr(18, 8), "DDFFFFDD");
    EXPECT_EQ(Columns(bar, 15).substr(18, 8), "DDFFFFDD");
    EXPECT_EQ(Columns(bar, 5).substr(18, 8), "DDFFFFDD"); // both two-pixel sides
}

class StatusBarTest : public testing::Test, public CWithQtApplication {
protected:

    CTemporarySettings m_settings;
    CDialogAnswers m_answers;
    std::unique_ptr<CMainFrame> m_frame = MakeShownMainFrame();
};

TEST_F(StatusBarTest, EachControlStateShowsItsSymbolAtTheEndOfTheMessageArea)
{
    CMainStatusBar& bar = m_frame->GetStatusBar();
    EXPECT_EQ(bar.GetControlIcon(), 0);
    EXPECT_TRUE(bar.GetControlIconRect().isEmpty());

    const QImage sheet = LoadDibImage("Map/2DSymbolsLg.bmp");
    ASSERT_FALSE(sheet.isNull());
    const QRgb key = sheet.pixel(0, 0);
    const int cells[5] = {-1, 25, 26, 28, 27};
    for (int state = 1; state <= 4; ++state) {
        SCOPED_TRACE(state);
        bar.SetControlIcon(state);
        EXPECT_EQ(bar.GetControlIcon(), state);
        const QRect rect = bar.GetControlIconRect();
        EXPECT_EQ(rect.size(), QSize(32, 32));
        EXPECT_LE(rect.right(), bar.GetDayBarPane()->geometry().left());
        EXPECT_EQ(rect.top(), bar.height() / 2 - 16); // centred on the bar
        // The cell of the sheet, its key colour left out.
        const QImage& symbol = bar.GetControlSymbol(state);
        int drawn = 0;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                const QRgb source = sheet.pixel(cells[state] % 12 * 32 + x, cells[state] / 12 * 32 + y);
                if (source == key) {
                    EXPECT_EQ(qAlpha(symbol.pixel(x, y)), 0);
                } else {
                    EXPECT_EQ(symbol.pixel(x, y), source | 0xff000000u);
                    ++drawn;
                }
            }
        EXPECT_GT(drawn, 0);
    }
    EXPECT_NE(bar.GetControlSymbol(1), bar.GetControlSymbol(4));

    bar.SetMessageText(QStringLiteral("06:00 NATO Turn 1 of 20 (Local Control)"));
    bar.SetControlIcon(1);
    QApplication::processEvents();
    EXPECT_TRUE(SaveScreenshot(bar.grab().toImage(), "status-bar.png"));
    bar.SetControlIcon(0);
    EXPECT_TRUE(bar.GetControlIconRect().isEmpty());
}

} // namespace
