#include "engine/blocks/sequence/LoopSequenceBase.h"

#include "engine/blocks/bert/BertPatterns.h"
#include "engine/blocks/generic/GenRxValues.h"
#include "engine/core/WriteTransaction.h"
#include "engine/measure/Result.h"

namespace {

constexpr uint8_t kGroup = 0;

}  // namespace

CLoopSequenceBase::CLoopSequenceBase(CSequenceManager* manager, CBoolStatusEvent* stopEvent, CBoolParameter* run,
                                     CSequenceClient* client, const SLoopSettings& settings, CBoolResult* loss,
                                     CEnumResult* state, CBoolParameter* enable)
    : COnceClientSequence(manager, stopEvent, run, client, enable), CThread(1), m_settings(settings), m_pLoss(loss),
      m_pState(state), m_pParams(run != nullptr ? run->getManager() : nullptr)
{
}

CLoopSequenceBase::~CLoopSequenceBase()
{
    JoinWorker();
}

void CLoopSequenceBase::StartWorker()
{
    if (WorkerRunning())
        return;
    // A thread that cannot be created reads as a refused step, never as an accepted one.
    m_bWriteAccepted.store(false);
    Start(nullptr);
}

bool CLoopSequenceBase::WordFound() const
{
    return m_pLoss != nullptr && !m_pLoss->ReadSuppressed(kGroup) && !m_pLoss->Read(kGroup);
}

void CLoopSequenceBase::SaveSettings()
{
#define LOOP_SETTING(Member, Parameter, Preconfigured, Swapped) \
    if (m_settings.Member != nullptr)                           \
        m_saved.Member = m_settings.Member->Read(kGroup);
#include "engine/blocks/sequence/LoopSettings.def"
}

void CLoopSequenceBase::ShowState(int32_t state)
{
    if (m_pState != nullptr)
        m_pState->Write(state, kGroup);
}

int32_t CLoopSequenceBase::State() const
{
    return m_pState != nullptr ? m_pState->Read(kGroup) : 0;
}

void CLoopSequenceBase::RestartState(int32_t state)
{
    if (m_pState != nullptr)
        m_pState->Invalidate(kGroup);
    ShowState(state);
}

void CLoopSequenceBase::WritePreconfiguration(uint32_t word, uint8_t bits)
{
#define LOOP_SETTING(Member, Parameter, Preconfigured, Swapped) \
    if (m_settings.Member != nullptr)                           \
        m_settings.Member->Write(Preconfigured, kGroup);
#include "engine/blocks/sequence/LoopSettings.def"
}

void CLoopSequenceBase::WriteWord(uint32_t word, uint8_t bits)
{
#define LOOP_SETTING(Member, Parameter, Preconfigured, Swapped) \
    if ((Swapped) && m_settings.Member != nullptr)              \
        m_settings.Member->Write(Preconfigured, kGroup);
#include "engine/blocks/sequence/LoopSettings.def"
}

void CLoopSequenceBase::WriteSaved()
{
#define LOOP_SETTING(Member, Parameter, Preconfigured, Swapped) \
    if (m_settings.Member != nullptr)                           \
        m_settings.Member->Write(m_saved.Member, kGroup);
#include "engine/blocks/sequence/LoopSettings.def"
}

void CLoopSequenceBase::Run(void*)
{
    bool accepted = false;
    if (m_pParams != nullptr) {
        CWriteTransaction transaction(m_pParams, kGroup);
        WriteStep();
        accepted = transaction.Commit();
    }
    m_bWriteAccepted.store(accepted);
    onTransactionEnd(accepted);
}
