#pragma once
// kesta-daemons: the stand-in for the platform's engine daemon and network
// daemon on loopback. Each daemon is one UDP socket; a command that reaches
// it is recorded and answered from that socket to its source as the
// scenario says (cookie and port copied). Every second the engine daemon
// sends the global status 20000 to each address that sent a heartbeat
// 10000. A loopback control port changes the scenario, sends units unasked
// and reads back what arrived. The global-settings segment lives as long as
// the daemons run. With a store-service program, TCP connections to the
// engine address are each handed to one run of it (the connection as its
// standard input), which answers one store request and ends.
//
// One thread runs the sockets, the timers and the control connections;
// Start and Stop are called from another.

#include "platform/daemons/DaemonTransfers.h"
#include "platform/daemons/GlobalSegment.h"
#include "platform/daemons/PanelSegment.h"
#include "platform/daemons/ReceivedLog.h"
#include "platform/daemons/Scenario.h"

#include <chrono>
#include <climits>
#include <cstdint>
#include <map>
#include <netinet/in.h>
#include <set>
#include <string>
#include <sys/types.h>
#include <thread>
#include <vector>

namespace daemonsim {

constexpr uint16_t kEnginePort = 6001;
constexpr uint16_t kNetworkPort = 6011;
constexpr int kControlOffset = 1000;  // control port default: engine port + 1000
constexpr size_t kMaxHeartbeats = 64;

struct SDaemonsOptions {
    uint16_t enginePort = kEnginePort;  // 0: a free port
    uint16_t networkPort = kNetworkPort;
    uint16_t controlPort = kEnginePort + kControlOffset;
    std::string root;           // root prefix of the key file
    std::string scenario;       // file of scenario lines, none when empty
    std::string storeService;   // program serving one store connection, none when empty
    int storeTimeoutMs = 5000;  // what one store connection may take
    bool panel = false;         // the chassis program's panel segment and queries
};

// A test mode of a port set the test-mode query lists (--panel).
struct SPanelMode {
    int slot = 0;
    int portset = 0;
    std::string group;
    std::string name;
    std::string title;
    bool dual = false;
};

class CKestaDaemons {
public:
    using Clock = std::chrono::steady_clock;

    explicit CKestaDaemons(SDaemonsOptions options);
    ~CKestaDaemons();
    CKestaDaemons(const CKestaDaemons&) = delete;
    CKestaDaemons& operator=(const CKestaDaemons&) = delete;

    // Binds the three ports, makes the segment, reads the scenario and
    // starts the thread; false with the reason.
    bool Start(std::string* error);
    // Ends the thread, closes the sockets, removes the segment.
    void Stop();

    uint16_t EnginePort() const { return enginePort_; }
    uint16_t NetworkPort() const { return networkPort_; }
    uint16_t ControlPort() const { return controlPort_; }
    const CGlobalSegment& Segment() const { return segment_; }

    // For the control commands, on the loop thread.
    CScenario& Scenario() { return scenario_; }
    CPanelSegment& Panel() { return panel_; }
    std::vector<SPanelMode>& Modes() { return modes_; }
    void SetModeGaps(int gapMs, int endGapMs)
    {
        modeGapMs_ = gapMs;
        modeEndGapMs_ = endGapMs;
    }
    // An adapter line set the Bluetooth adapter status: each new heartbeat
    // address gets it.
    void SetAdapterKnown() { adapterKnown_ = true; }
    // What a capture started with 10123 brings (the "capture" lines).
    struct SCaptureRule {
        int packets = 10;  // packets written and reported
        int state = 4;     // 4: state 3, then state-4 reports; 5: one failed report
        int size = 268;    // bytes of each report
        int port = -1;     // the reports' port; -1 the command's
        int gapMs = 50;    // between the reports
    };
    SCaptureRule& Capture() { return capture_; }
    // What the ping and trace runs of 10114 and 10115 bring ("iptest" lines).
    struct SIpTestRule {
        struct SName {
            std::string name, address;
        };
        std::vector<SName> names = {{"localhost", "127.0.0.1"}, {"localhost", "::1"}};
        int periodMs = 200;      // between the reports
        int hops = 3;            // hops of a trace (at most the setup's largest)
        int hopNum = INT32_MIN;  // a fixed hop count in every report; INT32_MIN: the run's
        bool zeroHops = false;   // hops without addresses
        bool fail = false;       // every run fails at once (status 5)
        int size = -1;           // bytes of each report; -1 the whole block
    };
    SIpTestRule& IpTest() { return ipTest_; }
    // The ARP probe's host table of 10113 ("arp" lines): per sub-index the
    // response time and MAC of the host that answers (none: no answer), the
    // sub-indexes that never finish, and how long one second of a
    // request's time-out lasts.
    struct SArpRule {
        struct SHost {
            int64_t responseUs = 0;
            uint8_t mac[6] = {};
        };
        std::map<int32_t, SHost> hosts;
        std::set<int32_t> hangs;
        int secondMs = 1000;
    };
    SArpRule& Arp() { return arp_; }
    // What the network discovery of 10121 brings ("discovery" lines): the
    // devices it finds (nothing is probed), its pace and end, and the
    // bends of its reports.
    struct SDiscoveryRule {
        struct SDevice {
            uint8_t address[4] = {};
            uint8_t mac[6] = {};
            int32_t ping = 0;
            std::string attribute = "N/A", machine = "N/A", group = "N/A";
        };
        std::vector<SDevice> devices = StockDevices();
        int periodMs = 50;          // between the reports
        int endStatus = 6;          // the last report's status: 6 passed, 5 failed
        int size = -1;              // bytes of each report; -1 the whole 116
        int port = -1;              // the reports' port; -1 the command's
        int type = 20120;           // the reports' type
        int64_t index = INT64_MIN;  // every device report's index; INT64_MIN its own
        bool noTerminator = false;  // texts fill their fields with no zero
        bool noReply = false;       // cookie 0: no reply window
        bool listed = false;        // a "device" or "none" line replaced the stock devices
        static std::vector<SDevice> StockDevices();
    };
    SDiscoveryRule& Discovery() { return discovery_; }
    // What the TCP throughput runs of 10122 bring ("tcpthrpt" lines).
    struct STcpThrptRule {
        int periodMs = 1000;  // a second of the test between results
        int sessions = 2;     // clients of a server run
        std::string fail;     // "resolve", "connect", "send" or none
    };
    STcpThrptRule& TcpThrpt() { return tcpThrpt_; }
    // The FTP and HTTP transfers' period, waits and limits ("transfer" lines).
    STransferSettings& TransferSettings() { return transferSettings_; }
    // What a connect's walk brings ("walk" lines): the step time, the
    // leases of DHCP and automatic setups (IPv4 also for PPPoE and
    // dial-up), a step that fails or where the walk stops, the hang-up
    // word, a withdns of the scenario's own.
    struct SWalkRule {
        struct SLease {
            std::vector<uint8_t> address, mask, gateway, server;
            int32_t prefix = 0;  // IPv6
            uint16_t port = 0;
            uint32_t seconds = 0;  // all bits set: infinite
            std::vector<std::vector<uint8_t>> dns;
        };
        SWalkRule();  // the stock leases: 192.168.0.101/24 and 2001:db8:1::91/64
        int stepMs = 200;
        SLease lease4, lease6;
        std::string failStep, stopStep;  // a step's name, none when empty
        int32_t hangup = 0;
        bool withdnsSet = false;
        int32_t withdns = 0;
    };
    SWalkRule& Walk() { return walk_; }
    static constexpr size_t kMaxWalkReports = 64;
    // What the Bluetooth commands 10501 to 10505 bring ("bluetooth" lines).
    struct SBluetoothRule {
        struct SDevice {
            uint8_t address[6] = {};
            std::string name;
        };
        struct SService {
            uint16_t serviceClass = 0;
            int channel = -1;  // RFCOMM channel; -1 none
            std::string name;
        };
        std::vector<SDevice> devices;    // found by every scan, in this order
        std::vector<SService> services;  // reported by every pairing
        int scanEnd = 0;                 // 0 finished, 1 failed, 2 aborted
        bool pairFails = false;
        int detectEnd = 0;    // 0 accomplished, 1 failed, 2 aborted
        int detectFault = 0;  // 0 none, 1 index beyond, 2 count change, 3 class count 9, 4 unended name
        int gapMs = 100;      // between the reports
    };
    SBluetoothRule& Bluetooth() { return bluetooth_; }
    // What the WiFi commands 10210 and 10211 bring ("wifi" lines).
    struct SWiFiRule {
        struct SPoint {
            std::string essid;
            int channel = 1, quality = 0, signal = 0;
            std::string security;  // Off, WEP, WPA1 or WPA2
        };
        enum EConnect { Ok, Error, NoAdapter, Silent };
        SWiFiRule() : points{{"lab-wpa2", 6, 70, -60, "WPA2"}, {"lab-open", 11, 40, -75, "Off"}} {}
        std::vector<SPoint> points;  // found by every scan, in this order
        bool scanFails = false;
        EConnect connect = Ok;
        int gapMs = 150;   // between the reports
        int adapter = -1;  // the 20000 adapter word: 0 or 1, -1 as the record has it
    };
    SWiFiRule& WiFi() { return wifi_; }
    // The device the stand-in is paired with: its paired reports go to each
    // heartbeat address now and to each new one (a "bluetooth paired" line).
    void SetBluetoothPaired(const uint8_t* address);
    // The reports of a service detection of that device (10501).
    std::vector<std::vector<uint8_t>> DetectReports(const uint8_t* address) const;
    CReceivedLog& Received() { return received_; }
    const std::vector<sockaddr_in>& Heartbeats() const { return heartbeats_; }
    // Sends bytes from the daemon's socket to each target, delayMs from now.
    void Queue(EDaemon via, const std::vector<sockaddr_in>& to, const std::vector<uint8_t>& bytes, int delayMs);
    // The global status record as it goes out now.
    std::vector<uint8_t> StatusReport() const;
    // The answer to 10005 on the daemon's own clock (DaemonClock.cpp).
    std::vector<uint8_t> ClockReport(const SReceived& unit);

private:
    struct SOutgoing {
        Clock::time_point due;
        EDaemon via;
        sockaddr_in to;
        std::vector<uint8_t> bytes;
    };
    struct SControl {
        int fd;
        std::string pending;
    };

    void Loop();
    void Receive(EDaemon daemon);
    void Answer(const SReceived& unit);
    // The panel's queries (DaemonPanel.cpp); false when not one of them.
    bool AnswerPanel(const SReceived& unit);
    // 10011: install (1) moves the USB state of 20010 and 20011 from 1 to 2,
    // remove (2) from 2 to 1.
    void MoveUsbState(const SReceived& unit);
    // 10123 (DaemonCapture.cpp): a start (word 0 set) writes a capture file
    // in the capture folder and reports it; a stop reports state 6.
    void AnswerCapture(const SReceived& unit, int delayMs);
    SCaptureRule capture_;
    std::string captureFile_;
    // 10114 and 10115 (DaemonIpTests.cpp): a start's simulated run, a stop's
    // status 2; each port's run (what it has sent, once a command came).
    void AnswerIpTest(const SReceived& unit, int delayMs);
    bool ResolveTarget(const std::string& name, bool v6, uint8_t* address) const;
    SIpTestRule ipTest_;
    // 10113 (DaemonArpWiz.cpp): the probe of one sub-index from the host
    // table; a stop or a new request drops what the port's probe has not sent.
    void AnswerArp(const SReceived& unit, int delayMs);
    SArpRule arp_;
    // 10121 (DaemonDiscovery.cpp): a start's phases 1 to 15 over the
    // rule's devices, then its end; a stop (run 0) drops what is not sent.
    void AnswerDiscovery(const SReceived& unit, int delayMs);
    SDiscoveryRule discovery_;
    // 10122 (DaemonTcpThrpt.cpp): a start's simulated client or server run,
    // a stop's aborted result; each port's results queued or sent.
    void AnswerTcpThrpt(const SReceived& unit, int delayMs);
    STcpThrptRule tcpThrpt_;
    std::map<int32_t, std::vector<std::vector<uint8_t>>> tcpRuns_;
    // 10116, 10117 and 10119 (DaemonTransfers.cpp): real transfers to
    // loopback targets, each on a thread of its own.
    void AnswerTransfer(const SReceived& unit);
    STransferSettings transferSettings_;
    CDaemonTransfers transfers_;
    // 10105 to 10108 and 10110 (DaemonWalk.cpp): whether the command's
    // answer is a walk (a connect whose report the scenario has not
    // replaced, a disconnect), and the walk; each port's last mode.
    bool IsWalk(const SReceived& unit, int32_t report) const;
    void AnswerWalk(const SReceived& unit, int delayMs, int repeat);
    SWalkRule walk_;
    std::map<int32_t, int32_t> walkModes_;
    // 10502 to 10505 (DaemonBluetooth.cpp): a scan's reports one device at
    // a time, a pairing's in progress then one per service record, a stop
    // of either drops what it has not sent yet; the paired device, if any.
    void AnswerBluetooth(const SReceived& unit, int delayMs);
    std::vector<std::vector<uint8_t>> PairedReports(const uint8_t* address) const;
    SBluetoothRule bluetooth_;
    // 10210 and 10211 (DaemonWiFi.cpp): a scan's access points one at a
    // time, a connect's association states.
    void AnswerWiFi(const SReceived& unit, int delayMs);
    SWiFiRule wifi_;
    std::vector<std::vector<uint8_t>> scanRun_;
    bool bthPaired_ = false;
    uint8_t bthPairedAddress_[6] = {};
    std::map<int32_t, std::vector<std::vector<uint8_t>>> pingRuns_, traceRuns_;
    // 10104 with a port block (DaemonPortSetup.cpp): kept per port; that
    // port's 20103 then reports the speed, duplex and MAC it set.
    void KeepPortSetup(const SReceived& unit);
    std::vector<uint8_t> PortStatus(int32_t port, const std::vector<uint8_t>& record) const;
    std::map<int32_t, std::vector<uint8_t>> portBlocks_;
    // The daemon's clock: the machine's plus an offset, in a zone of its
    // own (the process's TZ, set by this thread only).
    int64_t clockOffset_ = 0;
    std::string clockZone_ = "UTC";
    bool clockZoneSet_ = false;
    void UseClockZone();
    void SendDue(Clock::time_point now);
    void AcceptControl();
    // False when the connection is to be closed.
    bool ReadControl(SControl& control);
    int SocketOf(EDaemon daemon) const { return daemon == EDaemon::Engine ? engineFd_ : networkFd_; }
    bool LoadScenario(std::string* error);
    // The store service (DaemonStoreService.cpp).
    bool StartStore(std::string* error);
    void AcceptStore();
    void ReapStore(bool stopping);
    void CloseAll();

    SDaemonsOptions options_;
    CScenario scenario_;
    bool adapterKnown_ = false;
    CReceivedLog received_;
    CGlobalSegment segment_;
    CPanelSegment panel_;
    std::vector<SPanelMode> modes_;
    int modeGapMs_ = 50;
    int modeEndGapMs_ = 50;
    std::vector<sockaddr_in> heartbeats_;
    std::vector<SOutgoing> outgoing_;
    std::vector<SControl> controls_;
    Clock::time_point nextStatus_;
    int engineFd_ = -1;
    int networkFd_ = -1;
    int controlFd_ = -1;
    int storeFd_ = -1;
    std::vector<pid_t> storeChildren_;
    int wake_[2] = {-1, -1};
    uint16_t enginePort_ = 0;
    uint16_t networkPort_ = 0;
    uint16_t controlPort_ = 0;
    std::thread thread_;
};

}  // namespace daemonsim
