// CKestaIPTV_Viewer: the IPTV page's Viewer tab (104), an empty tab window
// over which the outside viewer shows the stream. It saves nothing.
#pragma once

#include "platform-ui/iptv/KestaIPTVTest_Base.h"

class CKestaIPTV_Viewer : public CKestaIPTVTest_Base {
public:
    CKestaIPTV_Viewer(const char* name, int port) : CKestaIPTVTest_Base(name, port) {}
};
