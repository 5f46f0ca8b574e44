// The IPTV page's tabs whose own classes are not built yet: each shows its
// name and the line "not built yet" and answers the tab base's questions.
#pragma once

#include "platform-ui/iptv/KestaIPTVTest_Base.h"

class CKestaIPTV_Placeholder : public CKestaIPTVTest_Base {
public:
    CKestaIPTV_Placeholder(const char* name, int port) : CKestaIPTVTest_Base(name, port) {}
    int onCreateChild() override;

    static constexpr int IDC_TITLE = 1001;
    static constexpr int IDC_TEXT = 1002;
};

class CKestaIPTV_Scan : public CKestaIPTV_Placeholder {
public:
    using CKestaIPTV_Placeholder::CKestaIPTV_Placeholder;
};
