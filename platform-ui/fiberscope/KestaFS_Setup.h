// CKestaFS_Setup: how saved pictures are named: the format box (one item,
// which changes nothing), the file prefix and the starting number, which
// also becomes the number of the next picture.
#pragma once

#include "gui/framework/CTabControl.h"

class CKestaFS_Setup : public CTabControl {
public:
    enum { IDC_FORMAT = 2300, IDC_PREFIX, IDC_STARTING };

    CKestaFS_Setup(const char* name, CWnd* owner);
    int onCreateChild() override;
    int onInitChild() override;
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;
    int onMaintain(int code) override;

    int formatIndex() const { return m_iFormat; }
    // Leading decimal digits as a number (0 for none; a number too large for
    // 32 bits stops at the largest).
    static int32_t parseStarting(const char* text);

private:
    int m_iFormat = 0;
};
