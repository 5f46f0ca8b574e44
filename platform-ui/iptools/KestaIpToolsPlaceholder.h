// CKestaIpTools_Placeholder: the tab an IP tools page shows for a sub-tab
// whose own class is not built yet: a title band with the tab's name and
// the line "not built yet". It offers nothing beyond the base.
#pragma once

#include "platform-ui/iptools/KestaIpTools_Base.h"

class CKestaIpTools_Placeholder : public CKestaIpTools_Base {
public:
    // The title must live as long as the tab (a string-table text).
    CKestaIpTools_Placeholder(const char* title, int port);

    int onCreateChild() override;

    static constexpr int IDC_TITLE = 1001;
    static constexpr int IDC_TEXT = 1002;
};
