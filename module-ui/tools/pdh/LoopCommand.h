// A loop command of the DS1 Loop and FEAC Tasks pages: while the port
// measures, the "Error" box and nothing else; otherwise the progress box,
// shown non-modally.
#pragma once

class CSkinDialog;
class CWnd;

namespace pdhtools {

// The in-progress refusal when the port measures; true when it was shown.
bool refuseWhileMeasuring(CWnd* page, int port);
// Shows `box` (thick border, size class 2); a box the kit refuses goes at once.
void showLoopBox(CSkinDialog* box, int dialogId);

}  // namespace pdhtools
