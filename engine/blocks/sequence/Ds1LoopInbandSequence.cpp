#include "engine/blocks/sequence/Ds1LoopInbandSequence.h"

#include <cstdio>

namespace {

struct SWordRow {
    int32_t mode;
    SDs1LoopWord up;
    SDs1LoopWord down;
};

#define DS1_LOOP_WORD(Table, ...) DS1_LOOP_WORD_##Table(__VA_ARGS__)
#define DS1_LOOP_ROW(Mode, UpWord, UpBits, DownWord, DownBits) {Mode, {UpWord, UpBits}, {DownWord, DownBits}},

constexpr SWordRow kNiuCsuWords[] = {
#define DS1_LOOP_WORD_NiuCsu DS1_LOOP_ROW
#define DS1_LOOP_WORD_Hdsl(...)
#include "engine/blocks/sequence/Ds1LoopWords.def"
#undef DS1_LOOP_WORD_NiuCsu
#undef DS1_LOOP_WORD_Hdsl
};

#define DS1_LOOP_WORD(Table, ...) DS1_LOOP_WORD_##Table(__VA_ARGS__)
constexpr SWordRow kHdslWords[] = {
#define DS1_LOOP_WORD_NiuCsu(...)
#define DS1_LOOP_WORD_Hdsl DS1_LOOP_ROW
#include "engine/blocks/sequence/Ds1LoopWords.def"
#undef DS1_LOOP_WORD_NiuCsu
#undef DS1_LOOP_WORD_Hdsl
};

#undef DS1_LOOP_ROW

template <size_t N>
SDs1LoopWord Find(const SWordRow (&table)[N], int32_t mode, bool up)
{
    for (const SWordRow& row : table)
        if (row.mode == mode)
            return up ? row.up : row.down;
    return {0, 0};
}

}  // namespace

SDs1LoopWord Ds1NiuCsuWord(int32_t mode, bool up)
{
    return Find(kNiuCsuWords, mode, up);
}

SDs1LoopWord Ds1HdslWord(int32_t mode, bool up)
{
    return Find(kHdslWords, mode, up);
}

CDs1LoopInbandSequence::CDs1LoopInbandSequence(
    CSequenceManager* manager, CBoolStatusEvent* stopEvent, CBoolParameter* run, bool up, CEnumParameter* txRate,
    CEnumParameter* txPatt, CUint32Parameter* txDword, CUint8Parameter* txBits, CBoolParameter* txInvert,
    CEnumParameter* rxRate, CEnumParameter* rxPatt, CUint32Parameter* rxDword, CUint8Parameter* rxBits,
    CBoolParameter* rxInvert, CBoolParameter* rxOos, CBoolParameter* quick, CBoolResult* loss, CEnumResult* state,
    CBoolParameter* enable, CLoopSequenceBase* sameRequest)
    : CLoopSequenceBase(manager, stopEvent, run, nullptr,
                        SLoopSettings::All(txRate, txPatt, txDword, txBits, txInvert, rxRate, rxPatt, rxDword, rxBits,
                                           rxInvert, rxOos, quick),
                        loss, state, enable, STEP_STOPPED),
      m_bUp(up)
{
    setName("CDs1LoopInbandSequence");
    ShareRequestWith(sameRequest);
}

CDs1LoopInbandSequence::~CDs1LoopInbandSequence()
{
    JoinWorker();
}

void CDs1LoopInbandSequence::SequenceStart()
{
    // Not started yet: the next pass asks again while the request stands.
    if (RequestHeldByAnother())
        return;
    m_nStep = STEP_INIT;
    m_nTicks = 0;
    RestartState(m_bUp ? DS1_LOOP_STATE_CHECKING : DS1_LOOP_STATE_RUNNING);
    SaveSettings();
    CLoopSequenceBase::SequenceStart();
}

void CDs1LoopInbandSequence::SequenceUpdate()
{
    switch (m_nStep) {
    case STEP_INIT: StartStep(STEP_PRECONFIGURE); break;
    case STEP_PRECONFIGURE:
        if (!WorkerRunning())
            AfterSetUp(m_bUp, STEP_LOOPCHECK, STEP_CONFIGURING, DS1_LOOP_STATE_ERROR);
        break;
    case STEP_LOOPCHECK: LoopCheck(STEP_CONFIGURING, DS1_LOOP_STATE_PRESENT, DS1_LOOP_STATE_RUNNING); break;
    case STEP_CONFIGURING:
        if (!WorkerRunning())
            AfterStep(STEP_RUNNING, DS1_LOOP_STATE_ERROR);
        break;
    case STEP_RUNNING:
        ++m_nTicks;
        if (WordFound() == m_bUp)
            EndWith(DS1_LOOP_STATE_SUCCEEDED);
        else if (m_nTicks >= kAnswerTicks)
            EndWith(DS1_LOOP_STATE_FAILED);
        break;
    case STEP_STOPPED: FireStopWhenIdle(); break;
    default: break;
    }
}

void CDs1LoopInbandSequence::WriteStep(uint8_t)
{
    switch (m_nStep) {
    case STEP_PRECONFIGURE:
        WritePreconfiguration(kCheckWord, kCheckBits);
        PreConfigure();
        break;
    case STEP_CONFIGURING: Configure(); break;
    default:
        WriteSaved();
        End();
        break;
    }
}

void CDs1LoopInbandSequence::onTransactionEnd(bool accepted)
{
    if (!accepted)
        std::printf("Configure fail\n");
    ShowState(State());
}

CDs1LoopFdlSequence::CDs1LoopFdlSequence(CSequenceManager* manager, CBoolStatusEvent* stopEvent, CBoolParameter* run,
                                         bool up, CEnumParameter* txRate, CEnumParameter* txPatt,
                                         CUint32Parameter* txDword, CUint8Parameter* txBits, CBoolParameter* txInvert,
                                         CEnumParameter* rxRate, CEnumParameter* rxPatt, CUint32Parameter* rxDword,
                                         CUint8Parameter* rxBits, CBoolParameter* rxInvert, CBoolParameter* rxOos,
                                         CBoolParameter* quick, CBoolParameter* command, CBoolResult* loss,
                                         CEnumResult* state, CBoolParameter* enable, CLoopSequenceBase* sameRequest)
    : CDs1LoopInbandSequence(manager, stopEvent, run, up, txRate, txPatt, txDword, txBits, txInvert, rxRate, rxPatt,
                             rxDword, rxBits, rxInvert, rxOos, quick, loss, state, enable, sameRequest),
      m_pCommand(command)
{
    setName("CDs1LoopFdlSequence");
}

CDs1LoopFdlSequence::~CDs1LoopFdlSequence()
{
    JoinWorker();
}

void CDs1LoopFdlSequence::Configure()
{
    m_pCommand->Write(true, 0);
}

void CDs1LoopFdlSequence::End()
{
    m_pCommand->Write(false, 0);
}
