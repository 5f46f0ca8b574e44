// CKestaMenuEntry_sdh: the module's left menu: the LED menu with the LED
// panel, the History button and, in the dual test mode, the Port1 and Port2
// buttons that switch the current port. It also keeps the line-rate text and
// the LED bytes of the application's port sets in the chassis panel's record.
#pragma once

#include "gui/framework/CMenuEntry.h"

#include <cstdint>

class CBrennMainFrame;

class CKestaMenuEntry_sdh : public CMenuEntry {
public:
    // Fields of a port-set record this menu writes.
    static constexpr int REC_LEDS = 72;  // 16 bytes: port 1's LEDs at 73, port 2's at 81
    static constexpr int REC_DUAL = 79;
    static constexpr int REC_FIELD = 88;
    static constexpr int REC_RATE = 104;
    static constexpr int REC_FIELD_SIZE = 16;

    static constexpr int ID_HISTORY = 40225;
    static constexpr int ID_PORT1 = 40221;
    static constexpr int ID_PORT1_OFF = 40222;
    static constexpr int ID_PORT2_ON = 40223;
    static constexpr int ID_PORT2 = 40224;

    CKestaMenuEntry_sdh(const char* name, CBrennMainFrame* frame);
    ~CKestaMenuEntry_sdh() override;

    // Clears the records' fields and writes the rate text; the constructor
    // cannot, as the records are looked up through a virtual.
    void initRecords();
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;
    CVLEDControl* allocVLEDCtrl(int kind, int id) override;

    // "Rate: %s" with the current port's receive rate into the first record.
    void UpdateLineRateText();
    // The name of the current port's receive rate; the number when the
    // rate lies outside its table.
    static void rateName(int port, char* buf, int size);

    // The application's port-set records (the second only in dual use);
    // each may be null.
    virtual void getPortSetRecords(uint8_t** first, uint8_t** second);

private:
    void clearRecords();
    void showButton(int id, bool shown, bool release);

    CBrennMainFrame* m_pFrame;
};
