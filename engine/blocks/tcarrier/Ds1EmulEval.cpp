#include "engine/blocks/tcarrier/Ds1EmulEval.h"

#include <algorithm>
#include <limits>

#include "engine/blocks/tcarrier/Ds1EmulAisAlarm.h"
#include "engine/blocks/tcarrier/LoopDriver.h"
#include "engine/core/Parameter.h"
#include "engine/core/StatusEvent.h"
#include "engine/measure/Result.h"
#include "engine/measure/Sample.h"

CDs1EmulEval::CDs1EmulEval(CEvaluationManager* manager, CTrigger* trigger, CAlarmResult* const* los,
                           CBoolSample* inbandUp, CBoolSample* inbandDown, CBoolSample* fdlLineUp,
                           CBoolSample* fdlLineDown, CBoolSample* fdlPaylUp, CBoolSample* fdlPaylDown,
                           CEnumResult* status, CUint32Result* time, CEnumResult* remote, CLoopDriver* loop,
                           CBoolParameter* paylUp, CBoolParameter* lineUp, CBoolParameter* down,
                           CBoolStatusEvent* paylUpStop, CBoolStatusEvent* lineUpStop, CBoolStatusEvent* downStop,
                           CBoolParameter* on)
    : CMeasEvaluation(manager, trigger), m_ppLos(los), m_pInbandUp(inbandUp), m_pInbandDown(inbandDown),
      m_pFdlLineUp(fdlLineUp), m_pFdlLineDown(fdlLineDown), m_pFdlPaylUp(fdlPaylUp), m_pFdlPaylDown(fdlPaylDown),
      m_pStatus(status), m_pTime(time), m_pRemote(remote), m_pLoop(loop), m_pPaylUp(paylUp), m_pLineUp(lineUp),
      m_pDown(down), m_pPaylUpStop(paylUpStop), m_pLineUpStop(lineUpStop), m_pDownStop(downStop)
{
    setName("CDs1EmulEval");
    AttachEnabling(CEnabling(on));
}

CDs1EmulEval::~CDs1EmulEval()
{
    DetachEnabling();
}

bool CDs1EmulEval::Execute()
{
    // Switched off during a test the evaluation opens the loop here, inside
    // the transaction: its batch end sends those writes.
    m_bInTransaction.store(true);
    const bool done = FollowEnabling();
    m_bInTransaction.store(false);
    return done;
}

void CDs1EmulEval::Enable()
{
    CEvaluation::Enable();
    for (CBoolSample* sample : {m_pInbandUp, m_pInbandDown, m_pFdlLineUp, m_pFdlLineDown, m_pFdlPaylUp, m_pFdlPaylDown})
        sample->Register();
}

void CDs1EmulEval::Disable()
{
    CEvaluation::Disable();
    for (CBoolSample* sample : {m_pInbandUp, m_pInbandDown, m_pFdlLineUp, m_pFdlLineDown, m_pFdlPaylUp, m_pFdlPaylDown})
        sample->Unregister();
}

void CDs1EmulEval::InvalidateResults()
{
    m_pStatus->Invalidate(0);
    m_pTime->Invalidate(0);
}

void CDs1EmulEval::RegisterAisAlarm(CDs1EmulAisAlarm* alarm)
{
    m_aisAlarms.push_back(alarm);
}

void CDs1EmulEval::UnregisterAisAlarm(CDs1EmulAisAlarm* alarm)
{
    m_aisAlarms.erase(std::remove(m_aisAlarms.begin(), m_aisAlarms.end(), alarm), m_aisAlarms.end());
}

void CDs1EmulEval::InjectAis(bool on)
{
    for (CDs1EmulAisAlarm* alarm : m_aisAlarms)
        alarm->Inject(on);
    m_bAis = on;
}

void CDs1EmulEval::onStart()
{
    InvalidateResults();
    m_nStatus = NO_LOOP;
    m_pStatus->Write(NO_LOOP, 0);
    m_pTime->Write(0, 0);
    m_nPending = NO_COMMAND;
    m_nInbandUp = 0;
    m_nInbandDown = 0;
    InjectAis(true);
    m_pLoop->SetNormal();
    Send();
}

void CDs1EmulEval::onStop()
{
    // The status stays as it was: the user sees the last loop.
    InjectAis(false);
    m_pLoop->SetNormal();
    Send();
}

void CDs1EmulEval::Evaluate()
{
    m_bWritten = false;
    LocalCommands();
    if (IsInhibited(m_ppLos)) {
        // Without a signal there is nothing to loop back; the status stays.
        m_nInbandUp = 0;
        m_nInbandDown = 0;
        if (m_nStatus != NO_LOOP && !m_bAis) {
            InjectAis(true);
            m_pLoop->SetNormal();
            m_bWritten = true;
        }
    } else {
        InbandCommands();
        DataLinkCommands();
        if (m_nStatus != NO_LOOP && m_bAis) {
            InjectAis(false);
            CloseAsStatus(m_nStatus);
            m_bWritten = true;
        }
    }

    if (isSecondBoundary()) {
        if (m_nStatus != NO_LOOP && m_nSeconds < std::numeric_limits<uint32_t>::max())
            m_pTime->Write(++m_nSeconds, 0);
        m_pRemote->Write(m_nPending, 0);
        m_nPending = NO_COMMAND;
    }
    if (m_bWritten)
        Send();
}

void CDs1EmulEval::LocalCommands()
{
    const struct {
        CBoolParameter* command;
        CBoolStatusEvent* clear;
        int32_t status;
    } commands[] = {
        {m_pPaylUp, m_pPaylUpStop, LOCAL_PAYLOAD},
        {m_pLineUp, m_pLineUpStop, LOCAL_LINE},
        {m_pDown, m_pDownStop, NO_LOOP},
    };
    for (const auto& c : commands) {
        if (!c.command->Read(0))
            continue;
        c.clear->FireEvent();
        if (m_nStatus != c.status)
            Enter(c.status);
        return;
    }
}

void CDs1EmulEval::InbandCommands()
{
    // Each count stops one past the mark, so a code that lasts fires once.
    const auto count = [](uint32_t& ticks, bool detected) {
        if (!detected) {
            ticks = 0;
            return false;
        }
        if (ticks <= kInbandTicks)
            ++ticks;
        return ticks == kInbandTicks;
    };
    if (count(m_nInbandUp, m_pInbandUp->Read())) {
        Enter(REMOTE_LINE);
        m_nPending = LINE_UP;
    }
    if (count(m_nInbandDown, m_pInbandDown->Read())) {
        Enter(NO_LOOP);
        m_nPending = LOOP_DOWN;
    }
}

void CDs1EmulEval::DataLinkCommands()
{
    const struct {
        CBoolSample* message;
        int32_t status;
        int32_t command;
    } messages[] = {
        {m_pFdlLineUp, REMOTE_LINE, LINE_UP},
        {m_pFdlLineDown, NO_LOOP, LOOP_DOWN},
        {m_pFdlPaylUp, REMOTE_PAYLOAD, PAYLOAD_UP},
        {m_pFdlPaylDown, NO_LOOP, LOOP_DOWN},
    };
    for (const auto& m : messages) {
        if (!m.message->Read())
            continue;
        Enter(m.status);
        m_nPending = m.command;
        return;
    }
}

void CDs1EmulEval::Enter(int32_t status)
{
    m_nStatus = status;
    m_pStatus->Write(status, 0);
    m_nSeconds = 0;
    m_pTime->Write(0, 0);
    InjectAis(status == NO_LOOP);
    CloseAsStatus(status);
    m_bWritten = true;
}

void CDs1EmulEval::CloseAsStatus(int32_t status)
{
    switch (status) {
    case LOCAL_PAYLOAD:
    case REMOTE_PAYLOAD: m_pLoop->SetPayload(); break;
    case LOCAL_LINE:
    case REMOTE_LINE: m_pLoop->SetLine(); break;
    default: m_pLoop->SetNormal(); break;
    }
}

void CDs1EmulEval::Send()
{
    // One end of batch carries the loop field and the indicators' timeslot
    // writes: both are in the transmit area.
    if (!m_bInTransaction.load())
        m_pLoop->SendNow();
}
