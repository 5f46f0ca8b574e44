// The DS1 loopback emulation: the instrument plays the far-end CSU or NIU.
// While its trigger runs it watches the in-band loop-up and loop-down
// detectors and the four data-link loopback messages, takes the three local
// commands, closes or opens the framer's payload or line loop and forces AIS
// on the transmitters through its indicators while no loop is closed.
//
// Loop status: 0 no loop, 1 payload (local), 2 line (local), 3 payload
// (data link), 4 line (in-band or data link). Remote command of the last
// second: 0 none, 1 loop down, 2 payload up, 3 line up. The time counts
// whole seconds with a loop closed, LOS seconds included.
//
// Threads: Start, Stop and Evaluate run on the tick thread, outside any
// transaction; the loop and AIS writes they make are sent at once. Execute
// (the on switch) runs in the transaction, whose batch carries its writes.
// Indicators register and unregister while no tick runs (engine build and
// teardown).
#pragma once

#include <atomic>
#include <cstdint>
#include <vector>

#include "engine/measure/Evaluation.h"

class CAlarmResult;
class CBoolParameter;
class CBoolSample;
class CBoolStatusEvent;
class CDs1EmulAisAlarm;
class CEnumResult;
class CLoopDriver;
class CUint32Result;

class CDs1EmulEval : public CMeasEvaluation {
public:
    enum eStatus : int32_t { NO_LOOP = 0, LOCAL_PAYLOAD = 1, LOCAL_LINE = 2, REMOTE_PAYLOAD = 3, REMOTE_LINE = 4 };
    enum eCommand : int32_t { NO_COMMAND = 0, LOOP_DOWN = 1, PAYLOAD_UP = 2, LINE_UP = 3 };
    // Consecutive ticks of an in-band code that make a command (3 s).
    static constexpr uint32_t kInbandTicks = 30;

    // los: the alarms whose presence opens the loop, ended by null. The
    // clearing events write false into the matching command.
    CDs1EmulEval(CEvaluationManager* manager, CTrigger* trigger, CAlarmResult* const* los, CBoolSample* inbandUp,
                 CBoolSample* inbandDown, CBoolSample* fdlLineUp, CBoolSample* fdlLineDown, CBoolSample* fdlPaylUp,
                 CBoolSample* fdlPaylDown, CEnumResult* status, CUint32Result* time, CEnumResult* remote,
                 CLoopDriver* loop, CBoolParameter* paylUp, CBoolParameter* lineUp, CBoolParameter* down,
                 CBoolStatusEvent* paylUpStop, CBoolStatusEvent* lineUpStop, CBoolStatusEvent* downStop,
                 CBoolParameter* on);
    ~CDs1EmulEval() override;

    bool Execute() override;
    void Evaluate() override;
    // Joins or leaves the pass together with the six detector samples.
    void Enable() override;
    void Disable() override;
    // The status and the time; the remote command keeps its value.
    void InvalidateResults() override;

    // Indicators are not owned; kept in registration order.
    void RegisterAisAlarm(CDs1EmulAisAlarm* alarm);
    void UnregisterAisAlarm(CDs1EmulAisAlarm* alarm);
    const std::vector<CDs1EmulAisAlarm*>& getAisAlarms() const { return m_aisAlarms; }
    // Switches every indicator, then records the state.
    void InjectAis(bool on);
    bool isAisForced() const { return m_bAis; }

protected:
    void onStart() override;
    void onStop() override;

private:
    // A new status: the time restarts, AIS follows an open loop, the framer's loop the status.
    void Enter(int32_t status);
    // The framer's loop as the status says (normal for 0).
    void CloseAsStatus(int32_t status);
    // The local commands: the first that is set is cleared and acted on when it changes the status.
    void LocalCommands();
    void InbandCommands();
    void DataLinkCommands();
    // Out of a transaction the writes leave now; in one, with its batch.
    void Send();

    CAlarmResult* const* m_ppLos;
    CBoolSample* m_pInbandUp;
    CBoolSample* m_pInbandDown;
    CBoolSample* m_pFdlLineUp;
    CBoolSample* m_pFdlLineDown;
    CBoolSample* m_pFdlPaylUp;
    CBoolSample* m_pFdlPaylDown;
    CEnumResult* m_pStatus;
    CUint32Result* m_pTime;
    CEnumResult* m_pRemote;
    CLoopDriver* m_pLoop;
    CBoolParameter* m_pPaylUp;
    CBoolParameter* m_pLineUp;
    CBoolParameter* m_pDown;
    CBoolStatusEvent* m_pPaylUpStop;
    CBoolStatusEvent* m_pLineUpStop;
    CBoolStatusEvent* m_pDownStop;

    int32_t m_nStatus = NO_LOOP;
    uint32_t m_nSeconds = 0;
    int32_t m_nPending = NO_COMMAND;
    uint32_t m_nInbandUp = 0;
    uint32_t m_nInbandDown = 0;
    bool m_bAis = false;
    bool m_bWritten = false;  // this pass wrote the loop or the indicators
    std::vector<CDs1EmulAisAlarm*> m_aisAlarms;
    std::atomic<bool> m_bInTransaction{false};
};
