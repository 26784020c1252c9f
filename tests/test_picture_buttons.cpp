// Picture push buttons and the transparent picture control, as a player uses them.
#include "Fixture.h"

#include "shell/controls/ImgTrans.h"
#include "shell/controls/iButton.h"

namespace {

using platform::Picture;

// Builds a one-colour picture carrying name, which is how the tests tell which picture a control
// shows. With maskedCorner the top-left pixel is set to mask, so that one pixel is transparent on
// a control whose mask colour matches it.
Picture solid(int w, int h, QColor c, const QString& name, QRgb mask = 0, bool maskedCorner = false)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(c);
    if (maskedCorner)
        img.setPixel(0, 0, mask);
    return Picture(img, name);
}

// Holds buttons a and b side by side plus the smaller nf. clicks collects, in order, the
// objectName of each button that fires Click, and keyDowns collects the key codes that a reports.
class ButtonTest : public GameFixture {
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        form = new platform::Form(platform::vbPixels);
        form->KeyPreview = true;
        form->resize(300, 200);
        a = make<shell::iButton>("a", 10);
        b = make<shell::iButton>("b", 120);
        nf = new shell::iButtonNF(form->client(), "nf");
        nf->setMaskColor(0x00FFFF00);
        nf->setPictureDown(solid(20, 20, Qt::darkGray, "nf down"));
        nf->setPicture(solid(20, 20, Qt::gray, "nf normal"));
        platform::vbMove(nf, 200, 150);
        for (auto* btn : {a, b})
            QObject::connect(btn, &shell::iButton::Click, form, [this, btn] { clicks.push_back(btn->objectName()); });
        QObject::connect(nf, &shell::iButtonNF::Click, form, [this] { clicks.push_back("nf"); });
        QObject::connect(a, &shell::iButton::KeyDown, form, [this](int& k, int&) { keyDowns.push_back(k); });
        form->Show();
        QApplication::setActiveWindow(form);
    }
    void TearDown() override
    {
        GameFixture::TearDown();
        delete form;
    }
    // Every button is 100 by 32 at (left, 20), with pictures named after it, so shown() reads, for
    // example, "a down".
    template <class T> T* make(const QString& name, int left)
    {
        auto* btn = new T(form->client(), name);
        btn->setMaskColor(0x00FFFF00);
        btn->setPictureDown(solid(100, 32, Qt::darkGreen, name + " down"));
        btn->setPictureFocus(solid(100, 32, Qt::yellow, name + " focus"));
        btn->setPicture(solid(100, 32, Qt::green, name + " normal"));
        platform::vbMove(btn, left, 20);
        return btn;
    }
    // Delivers a move straight to w with held as the button state, which a drag with the button
    // still down needs.
    static void move(QWidget* w, QPoint p, Qt::MouseButtons held)
    {
        QMouseEvent e(QEvent::MouseMove, p, w->mapToGlobal(p), Qt::NoButton, held, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }
    QString shown(shell::MaskedSurface* s) { return s->shownPicture().name(); }

    platform::Form* form = nullptr;
    shell::iButton* a = nullptr;
    shell::iButton* b = nullptr;
    shell::iButtonNF* nf = nullptr;
    QStringList clicks;
    std::vector<int> keyDowns;
};

TEST_F(ButtonTest, PressDragOffAndBackThenRelease)
{
    QTest::mousePress(a, Qt::LeftButton, {}, QPoint(50, 16));
    EXPECT_EQ(shown(a), "a down");
    move(a, QPoint(100, 16), Qt::LeftButton);  // the column right of the button is outside
    // Dragged off while pressed, a shows its focus picture rather than its normal one.
    EXPECT_EQ(shown(a), "a focus");
    move(a, QPoint(50, 32), Qt::LeftButton);  // the row just below still counts as inside
    EXPECT_EQ(shown(a), "a down");
    QTest::mouseRelease(a, Qt::LeftButton, {}, QPoint(50, 16));
    EXPECT_EQ(shown(a), "a focus");
    EXPECT_EQ(clicks, QStringList{"a"});
}

TEST_F(ButtonTest, ReleaseOutsideGivesNoClick)
{
    QTest::mousePress(a, Qt::LeftButton, {}, QPoint(50, 16));
    move(a, QPoint(150, 16), Qt::LeftButton);
    QTest::mouseRelease(a, Qt::LeftButton, {}, QPoint(150, 16));
    EXPECT_TRUE(clicks.isEmpty());
    QTest::mousePress(nf, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(shown(nf), "nf down");
    move(nf, QPoint(40, 5), Qt::LeftButton);
    // nf has no focus picture, so dragging off it shows the normal picture instead.
    EXPECT_EQ(shown(nf), "nf normal");
    QTest::mouseRelease(nf, Qt::LeftButton, {}, QPoint(40, 5));
    EXPECT_TRUE(clicks.isEmpty());
}

TEST_F(ButtonTest, TwoQuickClicksAreTwoClicks)
{
    // What the window system sends for a double click: the second press comes as a double click.
    for (QWidget* w : {static_cast<QWidget*>(a), static_cast<QWidget*>(nf)}) {
        const QPoint p(5, 5);
        for (auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                          QEvent::MouseButtonRelease}) {
            const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
            QMouseEvent e(type, p, w->mapToGlobal(p), Qt::LeftButton, held, Qt::NoModifier);
            QApplication::sendEvent(w, &e);
        }
    }
    // The double-click event counts as a second press, so each button clicks twice.
    EXPECT_EQ(clicks, (QStringList{"a", "a", "nf", "nf"}));
}

TEST_F(ButtonTest, AReleaseWhosePressCameWhileTheWindowWasDisabledIsNoClick)
{
    // A player holds the mouse down on Play through a spin and lets go afterwards.
    form->setInputEnabled(false);
    QTest::mousePress(a, Qt::LeftButton, {}, QPoint(50, 16));
    form->setInputEnabled(true);
    // This release answers a press made while input was off, so it completes nothing; the click
    // after it shows no state was left stuck.
    QTest::mouseRelease(a, Qt::LeftButton, {}, QPoint(50, 16));
    EXPECT_TRUE(clicks.isEmpty());
    click(a);
    EXPECT_EQ(clicks, QStringList{"a"});
}

TEST_F(ButtonTest, RightClickChangesNothingAndALeftClickStillWorks)
{
    int downs = 0, ups = 0;
    // Only button number 2, the right button here, is counted; b keeps the focus throughout, and a
    // stays at its normal picture.
    QObject::connect(a, &shell::iButton::MouseDown, form, [&](int button, int, double, double) { downs += button == 2; });
    QObject::connect(a, &shell::iButton::MouseUp, form, [&](int button, int, double, double) { ups += button == 2; });
    b->setFocus();
    QTest::mouseClick(a, Qt::RightButton, {}, QPoint(10, 10));
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(ups, 1);
    EXPECT_EQ(shown(a), "a normal");
    EXPECT_TRUE(b->hasFocus());
    EXPECT_TRUE(clicks.isEmpty());
    click(a);
    EXPECT_EQ(clicks, QStringList{"a"});
}

TEST_F(ButtonTest, EnterAndSpaceActOnRelease)
{
    a->setFocus();
    EXPECT_EQ(shown(a), "a focus");
    QTest::keyPress(a, Qt::Key_Return);
    EXPECT_TRUE(clicks.isEmpty());
    QTest::keyRelease(a, Qt::Key_Return);
    EXPECT_EQ(clicks, QStringList{"a"});
    EXPECT_TRUE(keyDowns.empty()) << "no key event for Enter";
    QTest::keyPress(a, Qt::Key_Space);
    EXPECT_EQ(shown(a), "a down");
    // A second Space press before the release keeps the down picture and adds no click of its own.
    QTest::keyPress(a, Qt::Key_Space, {}, -1);
    EXPECT_EQ(shown(a), "a down");
    QTest::keyRelease(a, Qt::Key_Space);
    EXPECT_EQ(shown(a), "a focus");
    EXPECT_EQ(clicks, (QStringList{"a", "a"}));
}

TEST_F(ButtonTest, AKeyUpClicksOnlyAfterItsOwnKeyDownWithTheFocusKept)
{
    // Key events to the focused control, each with a time of its own, as a person presses.
    auto down = [this](Qt::Key k, bool repeat = false) { keyDown(form, k, Qt::NoModifier, repeat); };
    auto up = [this](Qt::Key k) { keyUp(form, k); };
    struct Case {
        const char* what;
        std::function<void()> keys;
        QStringList clicked;
        const char* picture = "a focus";  // a's picture afterwards
    };
    // Before each case a takes the focus and clicks is emptied, so no case sees another case's
    // clicks.
    const Case cases[] = {
        {"Enter down and up", [&] { down(Qt::Key_Return); up(Qt::Key_Return); }, {"a"}},
        {"Space down and up", [&] { down(Qt::Key_Space); up(Qt::Key_Space); }, {"a"}},
        {"a key up alone", [&] { up(Qt::Key_Return); up(Qt::Key_Space); }, {}},
        {"repeats of a key that went down elsewhere, then its key up",
         [&] {
             // Repeat downs with no first down on a count as a key held from elsewhere, so the up
             // clicks nothing.
             down(Qt::Key_Space, true);
             down(Qt::Key_Space, true);
             up(Qt::Key_Space);
         },
         {}},
        {"Space down on a, up on b",
         [&] {
             down(Qt::Key_Space);
             // Losing the focus to b cancels the press: no click comes, and a drops to its normal
             // picture.
             b->setFocus();
             up(Qt::Key_Space);
         },
         {},
         "a normal"},
        {"Space down on a, to b and back, up on a",
         [&] {
             down(Qt::Key_Space);
             b->setFocus();
             a->setFocus();
             up(Qt::Key_Space);
         },
         {}},
        {"Enter down, Space down and up, Enter up: the keystroke that went down last",
         [&] {
             // Two keys go down and come up, but only one click is expected.
             down(Qt::Key_Return);
             down(Qt::Key_Space);
             up(Qt::Key_Space);
             up(Qt::Key_Return);
         },
         {"a"}},
        {"Enter handed to the default button, then its key up",
         [&] {
             down(Qt::Key_Return);
             // AccessKeyPress passes Enter to a as the default button; with the key up after it,
             // still only one click is expected.
             a->AccessKeyPress('\r');
             up(Qt::Key_Return);
         },
         {"a"}},
        {"Space down while the window takes no input, up after",
         [&] {
             // A down while input is off is no press, so its up is ignored.
             form->setInputEnabled(false);
             down(Qt::Key_Space);
             form->setInputEnabled(true);
             up(Qt::Key_Space);
         },
         {}},
        {"Space down while the window takes no input, then pressed again after",
         [&] {
             form->setInputEnabled(false);
             down(Qt::Key_Space);
             form->setInputEnabled(true);
             // A fresh down once input is back starts a real press, which this up completes.
             down(Qt::Key_Space);
             up(Qt::Key_Space);
         },
         {"a"}},
        {"Space down, up while the window takes no input, down again, up after",
         [&] {
             // The up that would finish the first press is lost while input is off, and so is the
             // second down, so the last up clicks nothing; a's picture is left unchecked.
             down(Qt::Key_Space);
             form->setInputEnabled(false);
             up(Qt::Key_Space);
             down(Qt::Key_Space);
             form->setInputEnabled(true);
             up(Qt::Key_Space);
         },
         {},
         nullptr},
    };
    for (const Case& c : cases) {
        a->setFocus();
        clicks.clear();
        c.keys();
        EXPECT_EQ(clicks, c.clicked) << c.what;
        if (c.picture) {
            EXPECT_EQ(shown(a), c.picture) << c.what;
        }
    }
}

TEST_F(ButtonTest, AltSpaceDoesNotPress)
{
    a->setFocus();
    // With Alt held, Space neither shows the down picture nor clicks on release.
    QTest::keyPress(a, Qt::Key_Space, Qt::AltModifier);
    EXPECT_EQ(shown(a), "a focus");
    QTest::keyRelease(a, Qt::Key_Space, Qt::AltModifier);
    EXPECT_TRUE(clicks.isEmpty());
}

TEST_F(ButtonTest, ArrowsMoveTheFocusAndCtrlArrowsAreKeyDowns)
{
    a->setFocus();
    // Plain arrows move the focus between a and b and raise no KeyDown; Ctrl with an arrow keeps
    // the focus on a and arrives as one KeyDown.
    QTest::keyClick(a, Qt::Key_Right);
    EXPECT_TRUE(b->hasFocus());
    EXPECT_EQ(shown(a), "a normal");
    QTest::keyClick(b, Qt::Key_Up);
    EXPECT_TRUE(a->hasFocus());
    EXPECT_TRUE(keyDowns.empty());
    QTest::keyClick(a, Qt::Key_Left, Qt::ControlModifier);
    EXPECT_TRUE(a->hasFocus());
    EXPECT_EQ(std::count(keyDowns.begin(), keyDowns.end(), 37), 1);
    EXPECT_EQ(nf->focusPolicy(), Qt::NoFocus);
}

TEST_F(ButtonTest, EveryPictureChangeIsPaintedAtOnce)
{
    // A click handler may block (a deal, a roll) without letting messages through: the
    // button must already show its new state by then.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
    // Paints left over from showing the form are handled first, so the counter sees only the
    // paints caused by the events below.
    QCoreApplication::processEvents();
    struct PaintCounter : QObject {
        int paints = 0;
        bool eventFilter(QObject*, QEvent* e) override
        {
            paints += e->type() == QEvent::Paint;
            return false;
        }
    } counter;
    a->installEventFilter(&counter);
    int paintsAtClick = -1;
    QObject::connect(a, &shell::iButton::Click, form, [&] { paintsAtClick = counter.paints; });
    const QPoint p(50, 16);
    const std::pair<QEvent::Type, const char*> steps[] = {
        {QEvent::MouseButtonPress, "a down"},
        {QEvent::MouseButtonRelease, "a focus"},
    };
    for (const auto& [type, picture] : steps) {
        const int before = counter.paints;
        const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
        QMouseEvent e(type, p, a->mapToGlobal(p), Qt::LeftButton, held, Qt::NoModifier);
        // sendEvent delivers at once, without a pass of the message loop, so a higher count after
        // it means the button painted inside its own handler.
        QApplication::sendEvent(a, &e);
        EXPECT_EQ(shown(a), picture);
        EXPECT_GT(counter.paints, before) << picture << " painted without a message loop pass";
    }
    // A count above zero at Click means a repaint had already happened before the handler ran.
    EXPECT_GT(paintsAtClick, 0);
    a->removeEventFilter(&counter);
}

TEST_F(ButtonTest, APictureThatTheMouseUpHandlerPutsUpStaysThroughTheClick)
{
    // The MouseUp handler puts up a new picture, and the button's own change of state on release
    // must not paint over it.
    QObject::connect(a, &shell::iButton::MouseUp, form,
                     [this](int, int, double, double) { a->setPicture(solid(100, 32, Qt::red, "a lit")); });
    click(a);
    EXPECT_EQ(clicks, QStringList{"a"});
    EXPECT_EQ(shown(a), "a lit");
}

TEST(ImgTransTest, TakesItsPicturesSizeAndKeepsItWhenEmptied)
{
    platform::Form form(platform::vbPixels);
    auto* back = new shell::ImgTrans(form.client(), "FormBack");
    platform::vbMove(back, 5, 5);
    back->setPicture(solid(400, 300, Qt::darkGreen, "back"));
    auto* card = new shell::ImgTrans(back, "pCard(0)");
    card->setMaskColor(0x00008000);
    // Positions and sizes here use 15 units per pixel: 1590 and 3060 give pixels 106 and 204. Once
    // the 71 by 96 picture is set, it replaces the 1000 by 1000 passed in and reads back as 1065
    // by 1440.
    platform::vbPlace(card, 1590, 3060, 1000, 1000);
    card->setPicture(solid(71, 96, Qt::white, "Face(0)", qRgb(0, 128, 0), true));
    EXPECT_EQ(card->size(), QSize(71, 96));
    EXPECT_EQ(platform::vbWidth(card), 1065);
    EXPECT_EQ(platform::vbHeight(card), 1440);
    EXPECT_EQ(card->pos(), QPoint(106, 204));
    form.show();
    // The mask-colour corner is neither drawn nor hit.
    EXPECT_FALSE(card->mask().contains(QPoint(0, 0)));
    EXPECT_TRUE(card->mask().contains(QPoint(1, 0)));
    // Point (106, 204) of back is the card's transparent top-left pixel, so the hit passes through
    // it; one pixel further in, at (107, 205), it lands on the card.
    EXPECT_EQ(back->childAt(QPoint(106, 204)), nullptr);
    EXPECT_EQ(back->childAt(QPoint(107, 205)), card);
    // An empty picture keeps the 71 by 96 size but takes no hits, even at (140, 250) inside it; a
    // new picture makes it take hits again.
    card->setPicture(Picture());
    EXPECT_EQ(card->size(), QSize(71, 96));
    EXPECT_EQ(back->childAt(QPoint(140, 250)), nullptr);
    card->setPicture(solid(71, 96, Qt::white, "Face(1)"));
    EXPECT_EQ(back->childAt(QPoint(140, 250)), card);
    // Contained controls move with their container.
    platform::vbMove(back, 50, 50);
    // back was placed at (5, 5), which put the card's origin at (111, 209); moving back to (50,
    // 50) shifts it by 45 to (156, 254).
    EXPECT_EQ(card->mapTo(form.client(), QPoint(0, 0)), QPoint(156, 254));
}

} // namespace
