// CAutoPrbsBox: popup 43006 "Autoconfigure Pattern": finds the receiver's
// test pattern with the line settings left as they are, plain then
// inverted, and copies the pattern found to the transmitter. Its OK leads
// the frame to start the measurement.
#pragma once

#include "module-ui/wexa/CWexaAutoConfigFrame.h"

#include <string>

class CAutoPrbsBox : public CWexaAutoConfigFrame {
public:
    static constexpr int POPUP_ID = 43006;
    enum eAutoPrbsState : int {
        PRBS_START = 0,
        PRBS_REFUSED = 1,  // pattern sync suppressed from above, or a write refused
        PRBS_SEARCHING = 2,
        PRBS_NONE = 3,
        PRBS_FOUND = 4,
    };

    explicit CAutoPrbsBox(int port);
    ~CAutoPrbsBox() override;

    int onPaint(CDC* dc) override;
    // Only OK: there is no Rescan and no Exit.
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;

    // The DS1 list while the receiver has a DS1 layer, else the list of the
    // other rates; -1 at its end.
    int getPattern(int index) const override;
    int updateState(int state) override;

    int stepStart();
    int stepSearch();

    // The line the box showed at its last painting.
    const std::string& getText() const { return m_text; }

protected:
    wexa::ETickAction tickAction(int state) const override;

private:
    const int32_t* patternList() const;
    bool errors() const;

    std::string m_text;
};
