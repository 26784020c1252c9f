#pragma once
// Help pages that keep Qt busy far past the help viewer's time bound, each kind for its own
// reason, and one ordinary page that takes a while, well under it. Made by code in a few milliseconds,
// the pictures and style sheets too.
#include <QByteArray>
#include <QString>

#include <vector>

namespace costly {

struct Page {
    const char* name;                             // letters and digits only: a test's name
    QByteArray (*body)();                         // what goes between <body> and </body>
    void (*files)(const QString& dir) = nullptr;  // writes the files the body names into the page's folder
};

// Each costs Qt many seconds of CPU, or never ends, reading, laying out or painting it.
extern const std::vector<Page> kCostlyPages;

// Text and tables that Qt reads, lays out and paints in about half a second of CPU.
Page slowOrdinaryPage();

} // namespace costly
