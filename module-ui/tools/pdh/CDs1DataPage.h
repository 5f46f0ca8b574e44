// The DS1 receive-data page (41406) of one port: under a "DS1 RX Data"
// band, the framing bit ("F") and the octet last captured in each of the 24
// channels as eight binary digits, re-read every 0.5 s unless paused. It
// writes nothing.
#pragma once

#include "gui/framework/CTabControl.h"
#include "module-ui/tools/pdh/RxDataPage.h"
#include "module-ui/widgets/CConfigPage.h"

#include <cstdint>

// One channel's octet (index 1 to 24); light grey, yellow for 254, red
// "********" while not known.
class CDs1DataByte : public CTabControl {
public:
    CDs1DataByte(int port, int index);
    ~CDs1DataByte() override;

    int onPaint(CDC* dc) override;

    // ---- the cell's own operation ----
    virtual void updateResult();

    bool isShownValid() const { return m_bValid; }
    uint8_t getValue() const { return m_nValue; }

protected:
    int m_iPort;
    uint8_t m_nIndex;
    uint8_t m_nValue = 0;
    bool m_bValid = false;
};

// The framing bit, shown by its label on dark green.
class CDs1StaticDataByte : public CDs1DataByte {
public:
    CDs1StaticDataByte(int port, int index, const char* label);

    int onPaint(CDC* dc) override;
    void updateResult() override;

    const char* getLabel() const { return m_pLabel; }

private:
    const char* m_pLabel;
};

class CDs1DataPage : public rxdata::CRxDataPage<CConfigPage, CDs1DataByte, 25> {
public:
    static constexpr int PAGE_ID = 41406;
    static constexpr int TITLE_HEIGHT = 20;

    explicit CDs1DataPage(int port);

    int onPaint(CDC* dc) override;
    int getTopNavigationText(char* buf, size_t size) override;
};
