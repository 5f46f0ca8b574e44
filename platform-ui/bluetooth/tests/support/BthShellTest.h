// The Bluetooth tabs on the shell's test frame: a real Bluetooth client in
// the root client (or none, when a test asks), a unit identity of the test's
// own, a page that hosts one tab, and the reports 20500, 20502 and 20503 and
// their service records built field by field.
#pragma once

#include "client/KestaClientOBJ_Bluetooth.h"
#include "platform-ui/shell/tests/support/ShellTest.h"
#include "store/KestaUnitOptions.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace bthtest {

// The addresses the tests give the local adapter, the phone it finds and the
// phone the pairing reports name.
constexpr uint8_t kAdapter[6] = {0x11, 0x22, 0x33, 0x44, 0x55, 0x66};
constexpr uint8_t kPhone[6] = {0x01, 0x02, 0x03, 0x04, 0x05, 0x06};
constexpr uint8_t kPairedPhone[6] = {0x06, 0x05, 0x04, 0x03, 0x02, 0x01};
// The service classes of the dial-up and serial port profiles.
constexpr uint16_t kDialUp = 0x1103, kSerialPort = 0x1101;

// 20500: ready word at byte 8, interface kind at 12, address at 16, name at
// 36 and manufacturer at 292 (256 bytes each, copied whole).
std::vector<uint8_t> deviceStatus(int32_t kind, int32_t ready, const uint8_t* address = nullptr,
                                  const std::string& name = "", const std::string& manufacturer = "");
// 20502: word 0 running, word 5 the record count, word 6 this record's
// index, the device address at byte 32.
std::vector<uint8_t> scanReport(int32_t running, int32_t count, int32_t index, uint8_t addressByte0);

// One service-class identifier: 0x19 16-bit, 0x1A 32-bit (little-endian),
// 0x1C 128-bit (the 16 bytes in network order).
struct SUuid {
    uint8_t type;
    uint32_t value;              // 16- and 32-bit
    std::vector<uint8_t> bytes;  // 128-bit
};
// A 164-byte service record: identifier count at 64, RFCOMM flag at 72,
// identifiers from 80, channel at 160.
std::vector<uint8_t> serviceRecord(const std::vector<SUuid>& classes, int32_t rfcomm, int32_t channel);
// 20503: words 0 in progress, 1 accomplished, 5 paired; the remote address
// at 36; word 27 the service count, 28 this service's index, its record at 116.
std::vector<uint8_t> pairReport(int32_t inProgress, int32_t accomplished, int32_t paired, const uint8_t* remote,
                                int32_t count, int32_t index, const std::vector<uint8_t>& service);
// 20501: words 0 in progress, 1 failed, 2 aborted, 9 the record count, 10
// this record's index, the service record (164 bytes) at 44.
std::vector<uint8_t> srvReport(int32_t inProgress, int32_t failed, int32_t aborted, int32_t count, int32_t index,
                               const std::vector<uint8_t>& service = std::vector<uint8_t>(164, 0));
// A service record with a name and the three protocol flags.
std::vector<uint8_t> namedService(const std::string& name, const std::vector<SUuid>& classes = {}, int32_t l2cap = 0,
                                  int32_t rfcomm = 0, int32_t channel = 0, int32_t obex = 0);

class BthShellTest : public shelltest::ShellTest {
protected:
    void prepare() override;
    void SetUp() override;
    void TearDown() override;

    // The root client's Bluetooth client, or null.
    CKestaClientOBJ_Bluetooth* bth();
    void feed(int type, const std::vector<uint8_t>& payload);
    // Empties the scan and pair results and the adapter status.
    void reset();
    // Opens a page that hosts the tab (as child 101); the tab, or null.
    CWnd* openTab(const std::function<CWnd*()>& make);
    static std::string caption(CWnd* parent, int id);
    static bool visible(CWnd* parent, int id);

    // Without a Bluetooth client of the real kind.
    bool m_withClient = true;
    // The passcode the unit identity gives (bytes 26 to 29 of its EPROM block).
    std::string m_passcode = "7319";

private:
    CKestaUnitOptions m_unit;
    CKestaUnitOptions* m_savedUnit = nullptr;
};

}  // namespace bthtest
