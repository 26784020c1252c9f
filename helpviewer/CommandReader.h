#pragma once
// Reads the game's requests from standard input on a thread of its own and hands each whole
// line to the window thread. At the end of the input (the game closed it, or the game is
// gone) it asks the window thread to quit; a window thread that is stuck in a page (it runs no
// line for a moment) ends the viewer from here, so no viewer outlives its game.
#include <QByteArray>
#include <QObject>

#include <functional>
#include <memory>

namespace helpviewer {

class Mailbox;

class CommandReader {
public:
    // onLine and onEnd run on receiver's thread.
    CommandReader(QObject* receiver, std::function<void(const QByteArray&)> onLine, std::function<void()> onEnd);
    // After this nothing more is handed on, and the end of the input no longer ends the viewer.
    ~CommandReader();

    CommandReader(const CommandReader&) = delete;
    CommandReader& operator=(const CommandReader&) = delete;

    struct Shared;

private:
    std::shared_ptr<Shared> m_shared;
    std::unique_ptr<Mailbox> m_mailbox;  // what was read and not yet run goes with it
};

} // namespace helpviewer
