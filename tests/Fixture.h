#pragma once
// What every GUI test of a game window stands on: a temporary settings folder, the
// virtual clock, a scripted random source, a recording sound player and message boxes
// answered by the test.
#include "platform/Clock.h"
#include "platform/Form.h"
#include "platform/Random.h"
#include "RecordingSoundPlayer.h"
#include "platform/Runtime.h"
#include "platform/Screen.h"
#include "shell/GameWindow.h"
#include "shell/Globals.h"
#include "shell/modMutex.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTimer>
#include <QTest>
#include <gtest/gtest.h>

// Holds a variable's value from the fixture's start and puts it back when the fixture ends
// (after its TearDown), e.g. a window hook a test replaces.
template <class T>
class Restorer {
public:
    explicit Restorer(T& var) : m_var(var), m_saved(var) {}
    ~Restorer() { m_var = m_saved; }
    Restorer(const Restorer&) = delete;
    Restorer& operator=(const Restorer&) = delete;

private:
    T& m_var;
    T m_saved;
};

class GameFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tmp.isValid());
        settingsDir = tmp.path() + "/Tivona";
        QDir().mkpath(settingsDir);
        platform::setClock(&clock);
        platform::setRandom(&rnd);
        auto rec = std::make_unique<platform::RecordingSoundPlayer>();
        sound = rec.get();
        platform::setSoundPlayer(std::move(rec));
        platform::setMsgBoxHandler([this](const QString& prompt, int buttons, const QString& title) {
            msgBoxes.push_back({prompt, buttons, title});
            return msgBoxAnswer;
        });
        platform::App().overridePath = QString::fromUtf8(TIVONA_BIN);
        platform::Screen() = platform::ScreenInfo{};
        platform::Screen().pixels = QSize(1024, 768);
    }

    void TearDown() override
    {
        for (platform::Form* f : platform::Form::Forms())
            f->Unload();
        platform::setClock(nullptr);
        platform::setRandom(nullptr);
        platform::setSoundPlayer(nullptr);
        platform::setMsgBoxHandler(nullptr);
        platform::App().overridePath.clear();
        platform::Screen() = platform::ScreenInfo{};
        shell::PlayerNumber = 0;
        shell::PlayerSection = QStringLiteral("SETTINGS");
        // What a test or a start window may leave set: the single-instance guard and the
        // settings file.
        if (shell::AppMutex)
            shell::ReleaseAppMutex(shell::AppMutex);
        shell::IniPath.clear();
    }

    // The settings file of a game, e.g. iniFile("Kestrin.ini").
    QString iniFile(const QString& name) const { return settingsDir + "/" + name; }
    QString readFile(const QString& path) const
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
    void writeFile(const QString& path, const QString& text) const
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text.toUtf8());
    }

    // A left click on a control, as a player makes it.
    static void click(QWidget* w, QPoint at = QPoint(-1, -1))
    {
        if (at.x() < 0)
            at = QPoint(w->width() / 2, w->height() / 2);
        QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, at);
    }
    // A key pressed and released on the window that has the focus.
    static void key(QWidget* w, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        QWidget* target = QApplication::focusWidget() && QApplication::focusWidget()->window() == w->window()
                              ? QApplication::focusWidget()
                              : w;
        QTest::keyClick(target, k, m);
    }
    static void keyDown(QWidget* w, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier, bool repeat = false)
    {
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : w;
        QKeyEvent e(QEvent::KeyPress, k, m, QString(), repeat);
        e.setTimestamp(nextStamp());  // each key event distinct, as the window system sends them
        QApplication::sendEvent(target, &e);
    }
    static void keyUp(QWidget* w, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : w;
        QKeyEvent e(QEvent::KeyRelease, k, m);
        e.setTimestamp(nextStamp());
        QApplication::sendEvent(target, &e);
    }

    // A left click on `b` left queued, as a busy machine or a quick second click leaves it: it
    // reaches the button in the `pass`-th message pass from now, since a pass delivers only
    // what was queued before it began.
    static void queueClick(QWidget* b, int pass = 1)
    {
        if (pass > 1) {
            QMetaObject::invokeMethod(b, [b, pass] { queueClick(b, pass - 1); }, Qt::QueuedConnection);
            return;
        }
        const QPoint p(b->width() / 2, b->height() / 2);
        for (auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
            QCoreApplication::postEvent(b, new QMouseEvent(type, p, b->mapToGlobal(p), Qt::LeftButton,
                                                           type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                                                           Qt::NoModifier));
    }
    // Space or Enter pressed and released on the focused control, left queued like
    // queueClick's click; or on `to`, the control that will have the focus when it is read.
    static void queueKey(Qt::Key k, QWidget* to = nullptr)
    {
        QWidget* target = to ? to : QApplication::focusWidget();
        ASSERT_NE(target, nullptr);
        for (auto type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            auto* e = new QKeyEvent(type, k, Qt::NoModifier, k == Qt::Key_Space ? QStringLiteral(" ") : QStringLiteral("\r"));
            e->setTimestamp(nextStamp());
            QCoreApplication::postEvent(target, e);
        }
    }

    // What a player may press during a wait: a click on a button, or Space or Enter on it.
    enum class Press { Click, Space, Enter };
    // That press on `b`, left queued like queueClick's click.
    static void queuePress(Press p, QWidget* b)
    {
        if (p == Press::Click)
            queueClick(b);
        else
            queueKey(p == Press::Space ? Qt::Key_Space : Qt::Key_Return, b);
    }
    // Runs `act` the first time the game waits for the sound `during` (played synchronously),
    // e.g. to leave a press queued behind it; `ran` tells afterwards whether it did.
    void onceDuringSound(const QByteArray& during, bool& ran, std::function<void()> act)
    {
        ran = false;
        sound->onSync = [wanted = &during, &ran, act = std::move(act)](const QByteArray& image) {
            if (ran || image != *wanted)
                return;
            ran = true;
            act();
        };
    }

    // The six score places as they show: "-" minus, a digit, "." for a hidden place.
    static QString scoreShown(const shell::GameWindow& w)
    {
        QString s;
        for (auto* d : w.iDigit) {
            if (d->isHidden())
                s += '.';
            else if (d->picture().name() == "iMinus")
                s += '-';
            else
                s += d->picture().name().mid(5, 1);
        }
        return s;
    }

    // Runs act on the window of type T as soon as it shows modally; closes it afterwards if
    // act left it open, so that a failing test never hangs.
    template <class T>
    void whenShown(std::function<void(T&)> act)
    {
        QTimer::singleShot(0, [this, act] {
            auto* f = qobject_cast<T*>(QApplication::activeModalWidget());
            if (!f) {
                ADD_FAILURE() << "no " << T::staticMetaObject.className() << " open";
                return;
            }
            f->activateWindow();
            QCoreApplication::processEvents();
            ++shownCount;
            act(*f);
            if (f->isLoaded() && !f->isUnloaded())
                f->Unload();
        });
    }
    // Clicks opener and runs act on the modal window of type T it opens; then activates
    // backTo again (the window that was active under a nested one), if given.
    template <class T>
    void openWith(QWidget* opener, std::function<void(T&)> act, QWidget* backTo = nullptr)
    {
        whenShown<T>(std::move(act));
        click(opener);
        if (backTo) {
            backTo->activateWindow();
            QCoreApplication::processEvents();
        }
    }
    static quint64 nextStamp()
    {
        static quint64 stamp = 1000;
        return ++stamp;
    }

    struct ShownBox {
        QString prompt;
        int buttons;
        QString title;
    };

    QTemporaryDir tmp;
    QString settingsDir;
    platform::VirtualClock clock;
    platform::ScriptedRandom rnd;
    platform::RecordingSoundPlayer* sound = nullptr;
    std::vector<ShownBox> msgBoxes;
    int msgBoxAnswer = platform::vbOK;
    int shownCount = 0;  // windows whenShown acted on
};
