// The title strip of each game window: the caption tab of the background lets the window's
// caption colour through and hands presses to the window, which drags it; nothing else of the
// background is see-through.
#include "Fixture.h"

#include "blackjack/frmMain.h"
#include "craps/frmMain.h"
#include "drawpoker/frmMain.h"
#include "slotmachine/frmMain.h"

#include "platform/Colors.h"
#include "shell/GameWindow.h"

#include <functional>
#include <memory>

namespace {

struct StripCase {
    const char* name;
    const char* iniFile;
    std::function<shell::GameWindow*()> make;
    shell::FrameLayout (*frame)();
    // The background's caption tab: width of its first and of its last row, its height.
    int tabTop, tabBottom, tabHeight;
};

void PrintTo(const StripCase& c, std::ostream* os) { *os << c.name; }

const StripCase kCases[] = {
    {"Kestrin", "Kestrin.ini", [] { return new kestrin::frmMain; }, shell::kestrinFrame, 448, 418, 19},
    {"Drawton", "Drawton.ini", [] { return new drawton::frmMain; }, shell::drawtonFrame, 390, 360, 19},
    {"Tumbra", "Tumbra.ini", [] { return new tumbra::frmMain; }, shell::tumbraFrame, 390, 360, 19},
    {"Reelwick", "Reelwick.ini", [] { return new reelwick::frmMain; }, shell::reelwickFrame, 321, 291, 19},
};

class TitleStrip : public GameFixture, public ::testing::WithParamInterface<StripCase> {
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        shell::IniPath = iniFile(GetParam().iniFile);
    }
    void TearDown() override
    {
        GameFixture::TearDown();
        win.reset();
    }

    shell::GameWindow* load()
    {
        win.reset(GetParam().make());
        win->Load();
        return win.get();
    }

    // A point of the strip (client coordinates) with nothing on it: right of the caption,
    // in the middle row of the tab. Whatever lies over the tab (icon, caption, player label)
    // is skipped; an opaque tab has no such point at all.
    QPoint emptyStripPoint() const
    {
        const int back = win->FormBack->x();
        const int y = win->FormBack->y() + GetParam().tabHeight / 2;
        for (int x = win->FormCaption->geometry().right() + 4; x < back + GetParam().tabBottom - 4; ++x)
            if (!win->client()->childAt(QPoint(x, y)))
                return {x, y};
        return {};
    }
    QRgb shownAt(QPoint clientPoint) const { return win->client()->grab().toImage().pixel(clientPoint); }

    std::unique_ptr<shell::GameWindow> win;
};

TEST_P(TitleStrip, TheStripShowsTheActiveAndInactiveCaptionColour)
{
    load();
    const QPoint p = emptyStripPoint();
    ASSERT_FALSE(p.isNull()) << "the whole strip is covered: the tab is not transparent";
    const QRgb active = platform::toRgb(platform::vbActiveTitle);
    const QRgb inactive = platform::toRgb(platform::vbInactiveTitle);
    ASSERT_NE(active, inactive);

    EXPECT_EQ(shownAt(p), active);
    win->SendMessage(platform::WM_ACTIVATEAPP, 0, 0);
    EXPECT_EQ(shownAt(p), inactive);
    win->SendMessage(platform::WM_ACTIVATEAPP, 1, 0);
    EXPECT_EQ(shownAt(p), active);
}

TEST_P(TitleStrip, ALeftPressOnTheEmptyStripDragsTheWindow)
{
    load();
    const QPoint p = emptyStripPoint();
    ASSERT_FALSE(p.isNull()) << "the whole strip is covered: the tab is not transparent";
    std::vector<std::pair<unsigned, uintptr_t>> messages;
    auto inner = win->windowProc();
    win->setWindowProc([&messages, inner](platform::Form* f, unsigned msg, uintptr_t w, intptr_t l) {
        messages.emplace_back(msg, w);
        return inner(f, msg, w, l);
    });
    QTest::mousePress(win->client(), Qt::RightButton, {}, p);
    QTest::mouseRelease(win->client(), Qt::RightButton, {}, p);
    EXPECT_TRUE(messages.empty());
    QTest::mousePress(win->client(), Qt::LeftButton, {}, p);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].first, unsigned(platform::WM_NCLBUTTONDOWN));
    EXPECT_EQ(messages[0].second, uintptr_t(platform::HTCAPTION));
    QTest::mouseRelease(win->client(), Qt::LeftButton, {}, p);
}

// Transparent are the tab (every pixel of it, whatever screen depth) and the rounded-off
// outer corners; no pixel of the artwork is cut out by chance.
TEST_P(TitleStrip, OnlyTheTabAndTheCornersOfTheBackgroundAreTransparent)
{
    const StripCase& c = GetParam();
    const QImage back = platform::Picture::load(c.frame().art + "/back").image();
    ASSERT_EQ(back.size(), c.frame().back);
    const QRgb mask = platform::toRgb(0x00FF0000);
    const int corner = 8;
    const int w = back.width(), h = back.height();
    int cut = 0, opaque = 0;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const bool transparent = (back.pixel(x, y) & 0xFFFFFF) == (mask & 0xFFFFFF);
            const bool inTab = y < c.tabHeight && x < std::min(c.tabTop, c.tabBottom) - 1;
            const bool onSlant = y < c.tabHeight && !inTab && x <= std::max(c.tabTop, c.tabBottom) + 1;
            const bool inCorner = (x >= w - corner || x < corner) && (y >= h - corner || y < corner);
            if (inTab && !transparent)
                ++opaque;
            if (!inTab && !onSlant && !inCorner && transparent)
                ++cut;
        }
    }
    EXPECT_EQ(opaque, 0) << "pixels of the tab that hide the caption colour";
    EXPECT_EQ(cut, 0) << "pixels of the artwork that are see-through";
}

INSTANTIATE_TEST_SUITE_P(GameWindows, TitleStrip, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<StripCase>& info) { return std::string(info.param.name); });

} // namespace
