// CWexaSonetAutoConfigBox: popup 43007 on a port's SDH/SONET receiver: finds
// the line rate and interface, the mapping from the pointer bytes, the
// payload and its framing, and the test pattern, then copies the finding to
// the transmitter (or puts the receiver back). In monitor mode the rate is
// taken as STS-1 electrical and the first section, line or path alarm ends
// the search.
#pragma once

#include "module-ui/wexa/CWexaAutoConfigFrame.h"

#include <string>

class CEnumParameter;
class CUint8ArrayResult;

// False only when the first AU-4 position carries a concatenated pointer
// (H1 bytes n and 2n with the indication, H2 bytes 4n and 5n all ones); a
// missing or not valid array counts as no concatenation.
bool IsAu3(CUint8ArrayResult* pointerBytes, unsigned char n);
// 4 (STS-3c), 5 (STS-12c) or 6 (STS-48c) by how far the concatenation
// indications run from position 1; looks at nothing beyond 6n bytes.
int GetVcType(CUint8ArrayResult* pointerBytes, unsigned char n);
// Monitor mode: the first section, line or path alarm on at the port; its
// name goes to *alarmText and the result is false. True when none is on, and
// at once in configure mode.
bool checkMonitor(int port, bool monitor, const char** alarmText);

class CWexaSonetAutoConfigBox : public CWexaAutoConfigFrame {
public:
    enum eAutoWexaSonetState : int {
        SONET_START = 0,
        SONET_REFUSED = 1,
        SONET_DS3_AIS = 2,
        SONET_RATE = 3,
        SONET_MAPPING = 4,
        SONET_PAYLOAD = 5,
        SONET_DS1_FRAMING = 6,
        SONET_DS3_FRAMING = 7,
        SONET_E1_FRAMING = 8,
        SONET_UNUSED = 9,
        SONET_E4_FRAMING = 10,
        SONET_PATTERN = 11,
        SONET_NO_PATTERN = 12,
        SONET_UNDETERMINED = 13,
        SONET_ALARM = 14,
        SONET_FOUND = 15,
    };

    CWexaSonetAutoConfigBox(int port, bool monitor, CWnd* parent);
    ~CWexaSonetAutoConfigBox() override;

    int onPaint(CDC* dc) override;

    // The DS1 list of the mode while the receiver has a DS1 layer, else the
    // list of the other rates; -1 at its end.
    int getPattern(int index) const override;
    bool setRate(int rate, int portType);
    bool setMapping(int vcType);
    bool setPayload(int bulk, int hiRate, int loRate);
    bool setLoRate(int rate);
    bool setFraming(CEnumParameter* framing, int value);
    // The frame's, with a refusal printed.
    bool setPrbs(int index, bool inverted);
    int updateState(int state) override;

    const char* getAlarmText() const { return m_pAlarmText; }
    // The step line (y 80) and the final lines (y 120, 160) at the last painting.
    const std::string& getLine(int row) const;

    int stepStart();
    int stepRate();
    int stepMapping();
    int stepPayload();
    int stepDs1Framing();
    int stepDs3Framing();
    int stepE1Framing();
    int stepE4Framing();
    int stepPattern();

protected:
    wexa::ETickAction tickAction(int state) const override;

private:
    const int32_t* patternList() const;
    CEnumParameter* framing(const char* key) const;
    bool done(bool ok);
    int alarmEnd();
    bool checkMonitor();
    const char* rateText() const;

    const char* m_pAlarmText;
    std::string m_lines[3];
};
