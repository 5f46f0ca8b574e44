// The user interface's one link to the outside VoIP daemon: the command
// packages it writes into the command ring, the ring reader and parser
// threads that take the daemon's result units into the result manager, the
// per-mode states behind the tool box, and the daemon's start and stop with
// its default route.
#pragma once

#include "platform-ui/voip/VoipRecords.h"
#include "platform-ui/voip/VoipRings.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class CWnd;
class CKestaNetClient;
class CKestaNetTestClient_voip;
class CVoipResultManager;

// What the engine's tab offers besides its window: the call after each unit
// (on the parser thread; the tab hands window work to its own thread).
class CVoipEngineTab {
public:
    virtual ~CVoipEngineTab() = default;
    virtual void ReportData() = 0;
};

class CVoipEngine;
extern CVoipEngine* g_pVoipEngine;
// 1 tells both threads to end.
extern std::atomic<int> g_stopflag;

class CVoipEngine {
public:
    // mainWnd may be null; when it is a CVoipEngineTab it also gets ReportData.
    CVoipEngine(int portId, CWnd* mainWnd, CKestaNetClient* netClient, CKestaNetTestClient_voip* voipClient);
    virtual ~CVoipEngine();
    CVoipEngine(const CVoipEngine&) = delete;
    CVoipEngine& operator=(const CVoipEngine&) = delete;

    // The threads, the route and the daemon; -1 when a thread cannot start.
    int Open();
    // Ends the threads (every wait at once), the route Open added and the
    // daemon; only the first call after the construction or an Open acts.
    void Close();

    void setCurrentMode(int mode) { m_currentMode = mode; }
    int getCurrentMode() const { return m_currentMode; }
    void setCurrentProtocol(int protocol) { m_currentProtocol = protocol; }
    int getCurrentProtocol() const { return m_currentProtocol; }
    int isTesting() const { return m_testing; }
    CVoipResultManager* getResult() { return m_resultManager; }
    const char* getResultServerAddress() const { return m_resultServerAddress; }

    // Actions of the user-interface thread (voipMOSOff also of the parser).
    int StartTest();
    void StopTest();
    int Register(int check);
    void UnRegister();
    void voipCall();
    void voipHangup();
    void incomingCallAccept();
    void dialDTMF(char digit);
    void voipHeadTurnOn();
    void voipHeadTurnOff();
    void turnOnHeadset();
    void turnOffHeadset();
    void changeCodec();
    void voipMOSOn();
    void voipMOSOff();
    void voipTraceClear();
    void postMainMessage(int code, int data);

    void compose_ipphone_command_package(stVoipPhoneSetup* out);
    // The caller text (read within its 52-byte field) kept for the tab,
    // which message 31 tells to read it.
    void onInComingCall(const char* caller);
    std::string getIncomingCaller();

    // The package into the next command slot; -1 when the ring is missing or
    // the daemon has not taken that slot within the wait (nothing written).
    int SendCommand(const stVoipCmdPackage& package, int size);

    bool isAbleStartTest() const { return m_currentMode != eVoipIpPhone && m_running == 0; }
    bool isAbleStopTest() const { return m_currentMode != eVoipIpPhone && m_running == 1; }
    bool isAbleVoIPCall() const { return m_currentMode == eVoipIpPhone && m_callState == 1; }
    bool isAbleVoIPHangup() const { return m_currentMode == eVoipIpPhone && m_callState == 2; }
    bool isAbleVoIPTraceClear() const { return m_currentMode == eVoipIpPhone; }
    bool isAbleVoIPMOSOn() const { return m_currentMode == eVoipIpPhone && m_mosState == 1; }
    bool isAbleVoIPMOSOff() const { return m_currentMode == eVoipIpPhone && m_mosState == 2; }
    bool isAbleVoIPMOSView() const { return m_currentMode == eVoipIpPhone && m_mosView == 1; }
    bool isAbleVoIPRegister() const { return m_currentMode == eVoipIpPhone && m_registered == 0; }
    bool isAbleVoIPUnregister() const { return m_currentMode == eVoipIpPhone && m_registered != 0; }
    int getCallState() const { return m_callState; }
    int getMosState() const { return m_mosState; }
    int isRunning() const { return m_running; }

    // The result pool, shared by the two threads.
    void AddtoPool(const uint8_t* data, int n);
    int getPoolSize();
    int getPoolLength();
    // One unit from the front of buffer: 584 when handled, 0 when none is whole.
    int ParsePackage(const uint8_t* buffer, int length);

    // Where the posted codes and the calls after each unit go instead of the
    // window, for a program without one (the probe) and for tests.
    void setTabHooks(std::function<void(int, int)> post, std::function<void()> report);

private:
    void EngineWork();
    void PoolWork();
    // false once the stop flag is set, at once.
    bool pause(int microseconds);
    void stopThreads();
    int runTool(const std::string& path, const std::vector<std::string>& args);
    stVoipCmdPackage phonePackage(int cmd);
    stVoipCmdPackage shortPackage(int cmd, int arg0, int arg1);
    int protocolFlag() const;
    void printfPacket(const stVoipPhoneSetup& setup);
    // The tab's ReportData, or the hook in its place.
    void reportData();
    static std::string dotted(const uint8_t* address);

    const int m_portId;
    CWnd* const m_mainWnd;
    CKestaNetClient* const m_netClient;
    CKestaNetTestClient_voip* const m_voipClient;
    const stIPC_VOIP_Setup* m_checkSetup = nullptr;
    const stIPC_VOIP_Setup* m_clientSetup = nullptr;
    const stIPC_VOIP_PhoneSetup* m_ipphoneSetup = nullptr;
    const stIPC_VOIP_Setup* m_hadrelSetup = nullptr;
    const SVoipSettings m_settings;

    std::atomic<int> m_currentMode{eVoipIpPhone};
    std::atomic<int> m_currentProtocol{-1};
    std::atomic<int> m_testing{0};
    std::atomic<int> m_mosOff{1};
    std::atomic<int> m_headsetOff{1};
    std::atomic<int> m_running{0};
    std::atomic<int> m_registered{0};
    std::atomic<int> m_callState{0};
    std::atomic<int> m_mosState{0};
    std::atomic<int> m_mosView{0};
    CVoipResultManager* m_resultManager = nullptr;

    uint8_t m_localAddress[4] = {};
    uint8_t m_gateway[4] = {};
    char m_bindName[20] = {};
    char m_serialNumber[64] = {};
    char m_resultServerAddress[20] = {};

    std::mutex m_poolLock;
    std::vector<uint8_t> m_pool;  // its size is the capacity
    int m_poolLength = 0;

    std::mutex m_sendLock;  // the command index and the slot it writes

    std::mutex m_stopLock;
    std::condition_variable m_stopWake;
    std::thread m_workThread, m_poolThread;
    bool m_routeAdded = false;

    std::mutex m_tabLock;
    std::string m_incomingCaller;
    std::function<void(int, int)> m_post;
    std::function<void()> m_report;
};

// Next command slot, 0 to 29.
extern int g_engineCmdIndex;
