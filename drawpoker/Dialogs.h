#pragma once
// Drawton's row of the card-game windows: its titles and help file, the key labels and the
// flashing win display in place of Kestrin's two switches, plain counts without suffixes,
// the payoff table as the statistics window's second view, and a chooser whose OK leaves the
// cards on the table alone.
#include "cardgames/CardGameDialogs.h"

namespace drawton {

const cardgames::CardGameDialogs& Dialogs();

} // namespace drawton
