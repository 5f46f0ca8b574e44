// A loop command of the DS1 Loop and FEAC Tasks pages: while the port
// measures, the "Error" box and nothing else; otherwise the progress box of
// kind TBox, shown non-modally, when the port has its sequence.
#pragma once

#include "module-ui/neighbours/BrennLoopBoxes.h"

class CWnd;

namespace pdhtools {

// The in-progress refusal when the port measures; true when it was shown.
bool refuseWhileMeasuring(CWnd* page, int port);
// Shows `box` (thick border, size class 2); a box the kit refuses goes at once.
void showLoopBox(CSkinDialog* box, int dialogId);

template <class TBox>
void runLoopCommand(CWnd* page, loopboxes::EKind kind, int port, bool up, int dialogId)
{
    if (refuseWhileMeasuring(page, port) || !CLoopProgressBox::hasSequence(kind, port, up))
        return;
    showLoopBox(new TBox(port, up), dialogId);
}

}  // namespace pdhtools
