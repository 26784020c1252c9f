#include <QtCore/qglobal.h>

static void initArtResources() { Q_INIT_RESOURCE(art); }

namespace art {
// Static libraries drop unreferenced resources; the picture loader calls this first.
void initResources()
{
    static const bool done = (initArtResources(), true);
    (void)done;
}
} // namespace art
