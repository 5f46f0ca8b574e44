// CKestaBlueTooth_PagedView: the base of the Bluetooth views that page
// through a result in the sub-box (the scan's devices, the pair's service
// records), the current page their own.
#pragma once

#include "platform-ui/bluetooth/KestaBlueTooth_Base.h"

#include <cstdint>

class CKestaBlueTooth_PagedView : public CKestaBlueTooth_Base {
public:
    int isWithSubHBox() override { return 1; }

    int getCurPage() const { return m_iCurPage; }

protected:
    CKestaBlueTooth_PagedView(const char* caption, int port) : CKestaBlueTooth_Base(caption, port, 0, nullptr) {}

    // The sub-box's answer for `pages` pages, a current page out of range
    // becoming the last; 0.
    int pageInfo(int pages, int* current, int* count)
    {
        if (m_iCurPage < 0 || m_iCurPage >= pages)
            m_iCurPage = pages - 1;
        if (current)
            *current = m_iCurPage;
        if (count)
            *count = pages;
        return 0;
    }

    int32_t m_iCurPage = 0;
};
