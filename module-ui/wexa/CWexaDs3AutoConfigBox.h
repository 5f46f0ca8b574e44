// CWexaDs3AutoConfigBox: popup 43007 on a port's DS3 receiver: finds the
// line code, the DS3 framing, whether DS1 tributaries are carried and their
// framing, and the test pattern, then copies the finding to the
// transmitter (or puts the receiver back).
#pragma once

#include "module-ui/wexa/CWexaAutoConfigFrame.h"

#include <string>

class CWexaDs3AutoConfigBox : public CWexaAutoConfigFrame {
public:
    enum eAutoWexaDs3State : int {
        DS3_START = 0,
        DS3_REFUSED = 1,
        DS3_AIS = 2,
        DS3_STS1 = 3,
        DS3_DS1_AIS = 4,
        DS3_DS1_YELLOW = 5,
        DS3_NO_SIGNAL = 6,
        DS3_FRAMING = 7,
        DS3_LINE_CODE = 8,
        DS3_DS1_FRAMING = 9,
        DS3_PATTERN = 10,
        DS3_LIVE = 11,
        DS3_FOUND = 12,
    };
    static constexpr int ROWS = 5;

    CWexaDs3AutoConfigBox(int port, bool monitor, CWnd* parent);
    ~CWexaDs3AutoConfigBox() override;

    int onPaint(CDC* dc) override;

    // The DS1 list of the mode while the receiver has a DS1 layer, else the
    // list of the other rates; -1 at its end.
    int getPattern(int index) const override;
    bool setLoRate(int rate);
    bool setFraming(int framing);
    bool setDs1Framing(int framing);
    bool setLineCode(int code);
    int updateState(int state) override;

    // What the rows (y 20, 60, 100, 140, 180) showed at the last painting.
    const std::string& getRow(int row) const;

    int stepStart();
    int stepLineCode();
    int stepDs3Framing();
    int stepDs1Framing();
    int stepPattern();

protected:
    wexa::ETickAction tickAction(int state) const override;

private:
    const int32_t* patternList() const;
    bool setOne(const char* key, int value, int* stored);

    int m_nDs3Framing = 0;
    int m_nDs1Framing = 0;
    int m_nLineCode = 0;
    int m_nLoRate = 0;
    std::string m_rows[ROWS];
};
