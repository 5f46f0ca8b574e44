// CBrennTopBar: the platform's top bar with the module's three status icons
// at its right end (laser, alarm and error injection of the current port).
// The alarm icon (the bell) also rings while the port's test runs on a lost
// signal: a loss of signal is an alarm the user must see first.
#pragma once

#include "platform-ui/shell/bars/KestaTopBar.h"

class CBrennTopBar : public CKestaTopBar {
public:
    explicit CBrennTopBar(const char* name) : CKestaTopBar(name) {}

    // The platform's tools, then the icons; -1 at the first that fails.
    int createTools() override;
    // The platform's reset, then every icon (id below 0) or the one of id; 0.
    int resetContent(int id) override;

    static constexpr int IDC_LASER = 40101;
    static constexpr int IDC_ERROR = 40102;
    static constexpr int IDC_ALARM = 40103;
};
