// The trace byte box (page 41910) of J0, J1 or J2: which trace it is, the
// length in use and the whole trace as text (a one-byte J0 in hexadecimal),
// read once when the box is built from the opening page's trace accessor.
// It edits nothing, has no timer and handles no command.
#pragma once

#include "gui/framework/CMainPage.h"
#include "module-ui/tools/overhead/OhBoxFrame.h"

#include <vector>

class CUint8ArrayAccess;

class CTraceMsgBox : public CMainPage {
public:
    static constexpr int PAGE_ID = 41910;
    static constexpr int ID_TRACE = 52;
    static constexpr int kMaxTrace = 64;

    CTraceMsgBox(int port, const char* title, const char* byteName, CUint8ArrayAccess* access, int row, int column,
                 int channel, bool editable);
    ~CTraceMsgBox() override = default;

    int onCreateChild() override;
    int onPaint(CDC* dc) override;

    // The description of J0, J1 or J2 in the port's naming; null for none.
    static const char* getDescription(int port, const char* byteName);

    // The texts of the right column, as onCreateChild fills them.
    const char* getByteText() const { return m_szByteText; }
    const char* getLengthText() const { return m_szLengthText; }
    const char* getTraceText() const { return m_szTraceText; }

    // The six static texts for a client area `width` wide.
    std::vector<_QUOR_CTRLDATA> controlTable(int width) const;

private:
    void fillTexts();

    int m_nPort;
    const char* m_pByteName;
    CUint8ArrayAccess* m_pAccess;
    [[maybe_unused]] unsigned m_nRow, m_nColumn, m_nChannel;
    [[maybe_unused]] bool m_bEditable;
    const char* m_pDescription;
    char m_szByteText[ohbox::kCaptionSize + 1] = "";
    char m_szLengthText[16] = "";
    char m_szTraceText[kMaxTrace + 1] = "";
};
