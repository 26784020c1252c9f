#pragma once
// Kestrin's row of the card-game windows: its titles and help file, its options (deal order
// and card sums besides the shared ones), its figures with the split and tied suffixes, and
// the chooser's OK turning the waiting hole card to the new back.
#include "cardgames/CardGameDialogs.h"

namespace kestrin {

const cardgames::CardGameDialogs& Dialogs();

} // namespace kestrin
