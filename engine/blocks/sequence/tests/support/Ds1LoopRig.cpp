/*
 * Drives the loop sequences one tick at a time on the test's thread and logs the settings they
 * write. The constructor hangs a recorder on each watched parameter; they all append to one shared
 * log, which TakeWrites empties. Sequences must be handed over with Use before ticking, or Tick
 * does not wait for their workers.
 */
#include "engine/blocks/sequence/tests/support/Ds1LoopRig.h"

#include "engine/blocks/sequence/LoopSequenceBase.h"
#include "engine/core/Auto.h"
#include "engine/core/Registration.h"

namespace seqtest {

namespace {

// Logs each pending write of its parameter.
template <typename P>
class CRecorder : public CAuto {
public:
    CRecorder(CParameter* output, P* parameter, std::vector<std::string>* log)
        : CAuto(output), m_pParameter(parameter), m_pLog(log), m_registration(this, {parameter})
    {
    }
    void Calculate(uint8_t group) override
    {
        // ReadNew gives the pending value, so the log shows what the transaction is writing.
        m_pLog->push_back(std::string(m_pParameter->getName()) + "=" +
                          std::to_string(static_cast<uint64_t>(m_pParameter->ReadNew(group))));
    }

private:
    P* m_pParameter;
    std::vector<std::string>* m_pLog;
    CRegistration m_registration;
};

}  // namespace

CDs1LoopRig::CDs1LoopRig()
{
    auto record = [this](auto* parameter) {
        using P = std::remove_pointer_t<decltype(parameter)>;
        m_recorders.push_back(std::make_unique<CRecorder<P>>(&m_recorded, parameter, &m_writes));
    };
    record(&txRate);
    record(&txPatt);
    record(&txDword);
    record(&txBits);
    record(&txInvert);
    record(&rxRate);
    record(&rxPatt);
    record(&rxDword);
    record(&rxBits);
    record(&rxInvert);
    record(&rxOos);
    record(&quick);
    record(&fdlUp);
    record(&fdlDown);
}

CDs1LoopRig::~CDs1LoopRig()
{
    // m_recorded is declared after m_recorders and would be destroyed first, so the recorders,
    // which have it as their output, must go here.
    m_recorders.clear();
}

void CDs1LoopRig::Tick(int count)
{
    for (int n = 0; n < count; ++n) {
        sequences.Sequence();
        for (CLoopSequenceBase* sequence : m_sequences)
            sequence->WaitForWorker();
        RunEvents();
    }
}

int CDs1LoopRig::TickUntil(const std::function<bool()>& pred, int limit)
{
    // The predicate is tested before the first tick, so one that already holds returns 0.
    for (int n = 0; n <= limit; ++n) {
        if (pred())
            return n;
        Tick();
    }
    return -1;
}

void CDs1LoopRig::CEndEvent::Execute()
{
    ++count;
    CBoolStatusEvent::Execute();
}

std::vector<std::string> CDs1LoopRig::TakeWrites()
{
    std::vector<std::string> out;
    // Swapping keeps m_writes itself in place, which the recorders point to.
    out.swap(m_writes);
    return out;
}

}  // namespace seqtest
