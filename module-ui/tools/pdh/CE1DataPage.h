// The E1 receive-data page (41306) of one port: the octet last captured in
// each of the 32 timeslots, as eight binary digits, re-read every 0.5 s
// unless paused. Timeslot 0 shows "FAS" and, on a PCM30 or PCM30C line as
// set when the page is built, timeslot 16 "MFAS". It writes nothing.
#pragma once

#include "gui/framework/CTabControl.h"
#include "module-ui/tools/pdh/RxDataPage.h"

#include <cstdint>

// One timeslot's octet; light grey, yellow for 213 (the FAS word with its
// Si bit), red "********" while not known.
class CE1DataByte : public CTabControl {
public:
    CE1DataByte(int port, int index);
    ~CE1DataByte() override;

    int onPaint(CDC* dc) override;

    // ---- the cell's own operation ----
    virtual void updateResult();

    bool isShownValid() const { return m_nValid != 0; }
    uint8_t getValue() const { return m_nValue; }

protected:
    // Whether the port's data result holds this timeslot now.
    bool holdsTimeslot() const;

    uint8_t m_nIndex;
    uint8_t m_nValue = 0;
    int m_iPort;
    int m_nValid = 0;
};

// A timeslot shown by its role ("FAS", "MFAS") on dark green.
class CE1StaticDataByte : public CE1DataByte {
public:
    CE1StaticDataByte(int port, int index, const char* label);

    int onPaint(CDC* dc) override;
    void updateResult() override;

    const char* getLabel() const { return m_pLabel; }

private:
    const char* m_pLabel;
};

class CE1DataPage : public rxdata::CRxDataPage<CMainPage, CE1DataByte, 32> {
public:
    static constexpr int PAGE_ID = 41306;

    explicit CE1DataPage(int port);

    int onPaint(CDC* dc) override;
    int getTopNavigationText(char* buf, size_t size) override;
};
