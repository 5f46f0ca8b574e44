// CWexaDs1AutoConfigBox: popup 43007 on a port's DS1 receiver: finds the
// line code, the framing and the test pattern by writing candidate receive
// settings and judging the current alarms and errors every 0.7 s, then
// copies the finding to the transmitter (or puts the receiver back).
#pragma once

#include "module-ui/wexa/CWexaAutoConfigFrame.h"

#include <string>

class CWexaDs1AutoConfigBox : public CWexaAutoConfigFrame {
public:
    enum eAutoWexaDs1State : int {
        DS1_START = 0,
        DS1_REFUSED = 1,
        DS1_AIS = 2,
        DS1_NO_SIGNAL = 3,
        DS1_YELLOW = 4,
        DS1_FRAMING = 5,
        DS1_LINE_CODE = 6,
        DS1_PATTERN = 7,
        DS1_LIVE = 8,
        DS1_FOUND = 9,
    };
    static constexpr int ROWS = 4;

    CWexaDs1AutoConfigBox(int port, bool monitor, CWnd* parent);
    ~CWexaDs1AutoConfigBox() override;

    int onPaint(CDC* dc) override;

    // The entry of the mode's pattern list; -1 at its end.
    int getPattern(int index) const override;
    bool setFraming(int framing);
    bool setLineCode(int code);
    int updateState(int state) override;

    // What the rows (y 40, 80, 120, 160) showed at the last painting.
    const std::string& getRow(int row) const;

    int stepStart();
    int stepLineCode();
    int stepFraming();
    int stepPattern();

protected:
    wexa::ETickAction tickAction(int state) const override;

private:
    int m_nFraming = 0;
    int m_nLineCode = 0;
    std::string m_rows[ROWS];
};
