#include "engine/blocks/path/PointerExec.h"

#include "engine/blocks/path/PointerDriver.h"
#include "engine/blocks/path/PointerSequences.h"
#include "engine/core/Parameter.h"
#include "engine/core/StatusEvent.h"
#include "engine/hw/Port.h"

namespace {

constexpr int kWatcherPriority = 1;

}  // namespace

CPointerExec::CPointerExec(CPointerDriver* driver, const SPointerParameters& p, CPort16* programCounter,
                           CBoolStatusEvent* stop)
    : CThread(kWatcherPriority), m_pDriver(driver), m_parameters(p), m_nEndAddress(0),
      m_pProgramCounter(programCounter), m_pStop(stop), m_wake(0), m_bRunning(false),
      m_registration(this, {p.movement, p.value,   p.type,     p.interval, p.generate, p.seqType, p.altT1,  p.regT2,
                            p.regT3,    p.regT4,   p.dblAltT2, p.burstN,   p.burstT2,  p.burstT4, p.transN, p.transT2,
                            p.transT3,  p.transT4, p.s87_3T2,  p.s87_3T3,  p.perT2,    p.perT3,   p.perT4})
{
    setName("CPointerExec");
    Start(nullptr);
}

CPointerExec::~CPointerExec()
{
    m_bRunning = false;
    Stop(true);
}

void CPointerExec::Stop(bool wait)
{
    CThread::Stop(false);
    m_wake.Release();
    if (wait)
        WaitForStop();
}

bool CPointerExec::Execute()
{
    std::lock_guard<std::recursive_mutex> hold(m_lock);
    if (m_applied.Unchanged(Settings()))
        return true;
    m_bRunning = false;
    // The old program runs on while the transaction's other writes take effect.
    m_pProgramCounter->FlushBeforeWait(kSettleMs);
    m_pDriver->Reset();
    if (!m_parameters.generate->Read(0))
        return true;
    const uint16_t end = Compile();
    m_pDriver->Release();
    if (end == 0)
        return true;
    // The program is on the module before the watcher may look at it.
    m_pProgramCounter->FlushBeforeWait(0);
    m_nEndAddress = end;
    m_bRunning = true;
    m_wake.Release();
    return true;
}

std::vector<double> CPointerExec::Settings() const
{
    const SPointerParameters& p = m_parameters;
    if (!p.generate->Read(0))
        return {};
    std::vector<double> values = {static_cast<double>(p.movement->Read(0)), static_cast<double>(p.type->Read(0)),
                                  static_cast<double>(p.seqType->Read(0))};
    for (CUint32Parameter* number :
         {p.value, p.interval, p.altT1, p.regT2, p.regT3, p.regT4, p.dblAltT2, p.burstN, p.burstT2, p.burstT4, p.transN,
          p.transT2, p.transT3, p.transT4, p.s87_3T2, p.s87_3T3, p.perT2, p.perT3, p.perT4})
        values.push_back(number->Read(0));
    return values;
}

void CPointerExec::Run(void*)
{
    while (ShouldRun()) {
        m_wake.Wait();
        if (!ShouldRun())
            break;
        CThread::Sleep(kSettleMs);
        while (ShouldRun() && m_bRunning.load() && m_pProgramCounter->Read() != m_nEndAddress.load())
            CThread::Sleep(kPollMs);
        if (!ShouldRun())
            break;
        // Claimed once: a setting changed meanwhile has cleared the flag.
        if (m_bRunning.exchange(false))
            m_pStop->FireEvent();
    }
}

uint16_t CPointerExec::CompileBasic()
{
    const SPointerParameters& p = m_parameters;
    CPointerDriver& d = *m_pDriver;
    const int32_t movement = p.movement->Read(0);
    uint16_t a = kFirstAddress;
    if (movement == PTR_MOVE_NEW) {
        a = d.AddNdf(a, p.value->Read(0));
        d.AddJump(a, a);
        return a;
    }
    if (movement != PTR_MOVE_INC && movement != PTR_MOVE_DEC)
        return 0;
    a = movement == PTR_MOVE_INC ? d.AddIncrement(a) : d.AddDecrement(a);
    if (p.type->Read(0) == PTR_TYPE_SING) {
        d.AddJump(a, a);
        return a;
    }
    a = d.AddWait(a, p.interval->Read(0) - 1);
    d.AddJump(a, kFirstAddress);
    return 0;
}

uint16_t CPointerExec::Compile()
{
    const SPointerParameters& p = m_parameters;
    CPointerDriver& d = *m_pDriver;
    const int32_t seqType = p.seqType->Read(0);
    if (seqType == PTR_SEQ_BAS)
        return CompileBasic();
    const bool inc = p.movement->Read(0) == PTR_MOVE_INC;
    // The adjustment of the sequences, X: an increment or a decrement.
    const auto x = [&](uint16_t at) { return inc ? d.AddIncrement(at) : d.AddDecrement(at); };
    // X, then WAIT(t - 1): one adjustment every t steps.
    const auto every = [&](uint16_t at, uint32_t t) { return d.AddWait(x(at), t - 1); };
    // LOAD(count), then the body count + 1 times: X and WAIT(t - 1).
    const auto repeat = [&](uint16_t at, uint32_t count, uint32_t t) {
        const uint16_t body = d.AddLoad(at, count);
        return d.AddJumpNZ(every(body, t), body);
    };
    uint16_t a = kFirstAddress;
    switch (seqType) {
    case PTR_SEQ_SING_ALT: {
        const uint32_t t1 = p.altT1->Read(0);
        a = d.AddWait(d.AddIncrement(a), t1);
        a = d.AddWait(d.AddDecrement(a), t1);
        break;
    }
    case PTR_SEQ_REG_ADD:
    case PTR_SEQ_PER_ADD: {
        const bool reg = seqType == PTR_SEQ_REG_ADD;
        const uint32_t t2 = (reg ? p.regT2 : p.perT2)->Read(0);
        const uint32_t t3 = (reg ? p.regT3 : p.perT3)->Read(0);
        const uint32_t t4 = (reg ? p.regT4 : p.perT4)->Read(0);
        a = every(a, t3);
        a = d.AddWait(x(a), t2 - t3 - 2);
        // PER:ADD holds one regular adjustment more per cycle.
        a = repeat(a, t4 / t2 - (reg ? 2 : 1), t2);
        break;
    }
    case PTR_SEQ_REG_CNL:
    case PTR_SEQ_PER_CNL: {
        const bool reg = seqType == PTR_SEQ_REG_CNL;
        const uint32_t t2 = (reg ? p.regT2 : p.perT2)->Read(0);
        const uint32_t t4 = (reg ? p.regT4 : p.perT4)->Read(0);
        a = repeat(a, t4 / t2 - 2, t2);
        a = d.AddWait(a, t2 - 1);
        break;
    }
    case PTR_SEQ_DBL_ALT: {
        const uint32_t t1 = p.altT1->Read(0);
        const uint32_t t2 = p.dblAltT2->Read(0);
        a = d.AddWait(d.AddIncrement(a), t2);
        a = d.AddWait(d.AddIncrement(a), t1);
        a = d.AddWait(d.AddDecrement(a), t2);
        a = d.AddWait(d.AddDecrement(a), t1);
        break;
    }
    case PTR_SEQ_BURST: {
        const uint32_t n = p.burstN->Read(0);
        const uint32_t t2 = p.burstT2->Read(0);
        a = repeat(a, n - 1, t2);
        a = d.AddWait(a, p.burstT4->Read(0) - n * t2 - 1);
        break;
    }
    case PTR_SEQ_TRANS_BURST: {
        const uint32_t n = p.transN->Read(0);
        const uint32_t t2 = p.transT2->Read(0);
        const uint32_t t3 = p.transT3->Read(0);
        a = d.AddLoad(a, n - 3);
        a = every(every(a, t2), t2);
        const uint16_t loop = a;
        a = d.AddJumpNZ(every(a, t3), loop);
        a = d.AddWait(a, p.transT4->Read(0) - 3 * t2 - (n - 3) * t3 - 1);
        break;
    }
    case PTR_SEQ_87_3:
    case PTR_SEQ_87_3_CNL: {
        const bool cnl = seqType == PTR_SEQ_87_3_CNL;
        const uint32_t t2 = p.s87_3T2->Read(0);
        a = repeat(a, cnl ? 85 : 86, t2);
        a = d.AddWait(a, (cnl ? 4 : 3) * t2 - 1);
        break;
    }
    case PTR_SEQ_87_3_ADD: {
        const uint32_t t2 = p.s87_3T2->Read(0);
        const uint32_t t3 = p.s87_3T3->Read(0);
        a = repeat(a, 41, t2);
        a = every(a, t3);
        a = d.AddWait(x(a), t2 - t3 - 2);
        a = repeat(a, 43, t2);
        a = d.AddWait(a, 3 * t2 - 1);
        break;
    }
    default: return 0;
    }
    d.AddJump(a, kFirstAddress);
    return 0;
}
