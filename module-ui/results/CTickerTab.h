// CTickerTab: the ticker-tape container shown under the tab labelled
// "Histogram": a tape per layer the received signal holds, and the BERT tape
// always (TickerPages.def).
#pragma once

#include "module-ui/results/CResultPageCtrl.h"

class CTickerTab : public CResultPageCtrl {
public:
    CTickerTab(int port);
};
