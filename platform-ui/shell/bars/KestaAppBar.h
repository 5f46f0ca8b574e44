// CKestaAppBar: the app bar beside another GUI program: the communication
// button and the button of the other application (CAppBar performs the
// switch).
#pragma once

#include "gui/framework/CAppBar.h"

class CKestaAppBar : public CAppBar {
public:
    static constexpr int IDC_COMM = 30150;

    explicit CKestaAppBar(const char* name);

    int createTools() override;
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;
    int getAppNumber() override { return 2; }
    // Only the other application's button, in the right half.
    CWnd* allocAppButton(int k, int* id, DWORD* style, DWORD* exStyle, RECT* rc) override;

    int appIndex() const { return m_iAppIndex; }

private:
    int m_iAppIndex;
};
