#include "engine/blocks/sequence/Ds1HdslLongSequences.h"

#include <cinttypes>
#include <cstdio>
#include <iterator>

#include "engine/blocks/tcarrier/Ds1TxValues.h"
#include "engine/core/Parameter.h"
#include "engine/measure/Result.h"

namespace {

struct SUnit {
    SHdslLongWord up[2];  // by wiring: 4-wire, 2-wire
    uint32_t answer[2];
};

constexpr SUnit kUnits[] = {
#define HDSL_LONG_WORD(Name, Word, Bits)
#define HDSL_LONG_UNIT(Unit, Word4Wire, Answer4Wire, Word2Wire, Answer2Wire) \
    {{{Word4Wire, 16}, {Word2Wire, 16}}, {Answer4Wire, Answer2Wire}},
#include "engine/blocks/sequence/Ds1HdslLongWords.def"
};

bool Known(int32_t wiring, int32_t unit)
{
    return (wiring == DS1_WIRES_4 || wiring == DS1_WIRES_2) && unit >= 0 &&
           unit < static_cast<int32_t>(std::size(kUnits));
}

}  // namespace

SHdslLongWord hdsllong::LoopUpWord(int32_t wiring, int32_t unit)
{
    return Known(wiring, unit) ? kUnits[unit].up[wiring] : SHdslLongWord{0, 16};
}

uint32_t hdsllong::Answer(int32_t wiring, int32_t unit)
{
    return Known(wiring, unit) ? kUnits[unit].answer[wiring] : 0;
}

// The counting sequences' common part.

CDs1HdslLongSequence::CDs1HdslLongSequence(CSequenceManager* manager, CBoolStatusEvent* stopEvent, CBoolParameter* run,
                                           CSequenceClient* client, const SLoopSettings& settings, CBoolResult* lss,
                                           CUint64Result* bitCount, CEnumResult* state, CUint32Result* answer,
                                           CBoolParameter* enable, uint32_t stopped)
    : CLoopSequenceBase(manager, stopEvent, run, client, settings, lss, state, enable, stopped), m_pBitCount(bitCount),
      m_pAnswer(answer)
{
}

CDs1HdslLongSequence::~CDs1HdslLongSequence()
{
    JoinWorker();
}

void CDs1HdslLongSequence::SequenceStart()
{
    // Not started yet: the next pass asks again while the request stands.
    if (RequestHeldByAnother())
        return;
    m_nStep = 0;
    m_nTicks = 0;
    if (m_pAnswer != nullptr)
        m_pAnswer->Invalidate(0);
    RestartState(DS1_LOOP_STATE_RUNNING);
    SaveSettings();
    m_burst.Clear();
    CLoopSequenceBase::SequenceStart();
}

void CDs1HdslLongSequence::StartCounting(uint32_t counting)
{
    m_burst.Restart();
    StartClient();
    ShowState(DS1_LOOP_STATE_IDLE);
    m_nStep = counting;
}

bool CDs1HdslLongSequence::CountSecond()
{
    return isClientSecondBoundary() && m_burst.Second(m_pBitCount->Read(0));
}

void CDs1HdslLongSequence::PublishBurst()
{
    m_pAnswer->Write(m_burst.Published(), 0);
    m_burst.Restart();
}

void CDs1HdslLongSequence::onRefused()
{
    std::printf("Configure fail\n");
}

void CDs1HdslLongSequence::onTransactionEnd(bool)
{
    // Shown again, so that the pages hear of the step's end.
    ShowState(State());
}

// Arming and disarming.

CDs1LoopAdtranArmSequence::CDs1LoopAdtranArmSequence(
    CSequenceManager* manager, CBoolStatusEvent* stopEvent, CBoolParameter* run, CSequenceClient* client, bool arm,
    CEnumParameter* end, CEnumParameter* txRate, CEnumParameter* txPatt, CUint32Parameter* txWord,
    CUint8Parameter* txBits, CBoolParameter* txInvert, CEnumParameter* rxRate, CEnumParameter* rxPatt,
    CUint32Parameter* rxWord, CUint8Parameter* rxBits, CBoolParameter* rxInvert, CBoolParameter* rxOos,
    CBoolParameter* quick, CBoolParameter* armed, CBoolResult* lss, CUint64Result* bitCount, CEnumResult* state,
    CUint32Result* answer, CBoolParameter* enable)
    : CDs1HdslLongSequence(manager, stopEvent, run, client,
                           SLoopSettings::All(txRate, txPatt, txWord, txBits, txInvert, rxRate, rxPatt, rxWord, rxBits,
                                              rxInvert, rxOos, quick),
                           lss, bitCount, state, answer, enable, STEP_STOPPED),
      m_bArm(arm), m_pEnd(end), m_pArmed(armed)
{
    setName("CDs1LoopAdtranArmSequence");
}

CDs1LoopAdtranArmSequence::~CDs1LoopAdtranArmSequence()
{
    JoinWorker();
}

void CDs1LoopAdtranArmSequence::SequenceUpdate()
{
    switch (m_nStep) {
    case STEP_INIT: StartStep(STEP_PRECONFIGURE); break;
    case STEP_PRECONFIGURE:
        if (!WorkerRunning())
            AfterSetUp(m_bArm, STEP_LOOP_CHECK, STEP_CONFIGURING, DS1_LOOP_STATE_ERROR);
        break;
    case STEP_LOOP_CHECK: LoopCheck(STEP_CONFIGURING, DS1_LOOP_STATE_PRESENT, DS1_LOOP_STATE_RUNNING); break;
    case STEP_CONFIGURING:
        if (!WorkerRunning())
            AfterStep(STEP_RUNNING, DS1_LOOP_STATE_ERROR);
        break;
    case STEP_RUNNING: {
        ++m_nTicks;
        const bool towardsNetwork = m_pEnd->Read(0) == 0;
        if (m_bArm && towardsNetwork && WordFound()) {
            StartStep(STEP_QUERY_CONFIGURING);
        } else if (m_nTicks >= kWatchTicks) {
            EndWith(m_bArm && towardsNetwork ? DS1_LOOP_STATE_FAILED : DS1_LOOP_STATE_SUCCEEDED);
        }
        break;
    }
    case STEP_QUERY_CONFIGURING:
        if (WorkerRunning() || EndIfRefused(DS1_LOOP_STATE_ERROR))
            break;
        StartCounting(STEP_COUNTING);
        break;
    case STEP_COUNTING:
        if (CountSecond())
            PublishBurst();
        break;
    case STEP_STOPPED: FireStopWhenIdle(); break;
    default: break;
    }
}

void CDs1LoopAdtranArmSequence::onWithdrawn()
{
    // Counting ends by being withdrawn; before its outcome an arm keeps
    // what it shows, and the armed flag stays as it was.
    if (m_nStep == STEP_COUNTING)
        ShowState(DS1_LOOP_STATE_SUCCEEDED);
    CDs1HdslLongSequence::onWithdrawn();
}

void CDs1LoopAdtranArmSequence::WriteStep(uint8_t group)
{
    switch (m_nStep) {
    case STEP_PRECONFIGURE:
        WritePreconfiguration(Word().word, Word().bits);
        PreConfigure();
        Configure();
        break;
    case STEP_CONFIGURING:
        WriteWord(Word().word, Word().bits);
        Configure();
        break;
    case STEP_QUERY_CONFIGURING: WriteWord(hdsllong::kLoopQuery.word, hdsllong::kLoopQuery.bits); break;
    default: {
        WriteSaved();
        const int32_t state = State();
        if (state == DS1_LOOP_STATE_CHECKING || state == DS1_LOOP_STATE_SUCCEEDED || state == DS1_LOOP_STATE_PRESENT ||
            state == DS1_LOOP_STATE_FAILED)
            m_pArmed->Write(m_bArm, group);
        End();
        break;
    }
    }
}

// The queries.

CDs1LoopAdtranQuerySequence::CDs1LoopAdtranQuerySequence(
    CSequenceManager* manager, CBoolStatusEvent* stopEvent, CBoolParameter* run, CSequenceClient* client,
    eDs1LoopAdtranQueryType type, CEnumParameter* txRate, CEnumParameter* txPatt, CUint32Parameter* txWord,
    CUint8Parameter* txBits, CBoolParameter* txInvert, CEnumParameter* rxRate, CEnumParameter* rxPatt,
    CUint32Parameter* rxWord, CUint8Parameter* rxBits, CBoolParameter* rxInvert, CBoolParameter* rxOos,
    CBoolParameter* quick, CBoolResult* lss, CUint64Result* bitCount, CEnumResult* state, CUint32Result* answer,
    CBoolParameter* enable)
    : CDs1HdslLongSequence(manager, stopEvent, run, client,
                           SLoopSettings::All(txRate, txPatt, txWord, txBits, txInvert, rxRate, rxPatt, rxWord, rxBits,
                                              rxInvert, rxOos, quick),
                           lss, bitCount, state, answer, enable, STEP_STOPPED),
      m_eType(type)
{
    setName("CDs1LoopAdtranQuerySequence");
}

CDs1LoopAdtranQuerySequence::~CDs1LoopAdtranQuerySequence()
{
    JoinWorker();
}

void CDs1LoopAdtranQuerySequence::SequenceUpdate()
{
    switch (m_nStep) {
    case STEP_INIT: StartStep(STEP_CONFIGURING); break;
    case STEP_CONFIGURING:
        if (WorkerRunning() || EndIfRefused(DS1_LOOP_STATE_ERROR))
            break;
        StartCounting(STEP_COUNTING);
        break;
    case STEP_COUNTING:
        if (CountSecond())
            PublishBurst();
        break;
    case STEP_STOPPED: FireStopWhenIdle(); break;
    default: break;
    }
}

void CDs1LoopAdtranQuerySequence::onWithdrawn()
{
    if (State() == DS1_LOOP_STATE_IDLE)
        ShowState(DS1_LOOP_STATE_SUCCEEDED);
    CDs1HdslLongSequence::onWithdrawn();
}

void CDs1LoopAdtranQuerySequence::WriteStep(uint8_t)
{
    if (m_nStep == STEP_CONFIGURING) {
        const SHdslLongWord word = m_eType == DS1_ADTRAN_QUERY_LOOP ? hdsllong::kLoopQuery : hdsllong::kParamQuery;
        WritePreconfiguration(word.word, word.bits);
        Configure();
    } else {
        WriteSaved();
        End();
    }
}

// The time-out override.

CDs1LoopAdtranSendSequence::CDs1LoopAdtranSendSequence(CSequenceManager* manager, CBoolStatusEvent* stopEvent,
                                                       CBoolParameter* run, uint32_t word, uint8_t bits, uint32_t ticks,
                                                       CEnumParameter* txRate, CEnumParameter* txPatt,
                                                       CUint32Parameter* txWord, CUint8Parameter* txBits,
                                                       CBoolParameter* txInvert, CBoolParameter* quick,
                                                       CEnumResult* state, CBoolParameter* enable,
                                                       CDs1LoopSendSequence* userSend)
    : CDs1LoopSendSequence(manager, stopEvent, run,
                           SLoopSettings::Transmit(txRate, txPatt, txWord, txBits, txInvert, quick), state, enable),
      m_nWord(word), m_nBits(bits), m_nDuration(ticks)
{
    setName("CDs1LoopAdtranSendSequence");
    ShareRequestWith(userSend);
}

CDs1LoopAdtranSendSequence::~CDs1LoopAdtranSendSequence()
{
    JoinWorker();
}

void CDs1LoopAdtranSendSequence::onRefused()
{
    // Unlike the user-word send, the override tells of its refusal.
    std::printf("Configure fail\n");
}

// Looping one unit up or down.

CDs1LoopAdtranLoopSequence::CDs1LoopAdtranLoopSequence(
    CSequenceManager* manager, CBoolStatusEvent* stopEvent, CBoolParameter* run, CSequenceClient* client, bool up,
    CEnumParameter* wiring, CEnumParameter* unit, CEnumParameter* txRate, CEnumParameter* txPatt,
    CUint32Parameter* txWord, CUint8Parameter* txBits, CBoolParameter* txInvert, CEnumParameter* rxRate,
    CEnumParameter* rxPatt, CUint32Parameter* rxWord, CUint8Parameter* rxBits, CBoolParameter* rxInvert,
    CBoolParameter* rxOos, CBoolParameter* quick, CBoolResult* lss, CUint64Result* bitCount, CEnumResult* state,
    CUint32Result* answer, CBoolParameter* enable, CLoopSequenceBase* sameRequest)
    : CDs1HdslLongSequence(manager, stopEvent, run, client,
                           SLoopSettings::All(txRate, txPatt, txWord, txBits, txInvert, rxRate, rxPatt, rxWord, rxBits,
                                              rxInvert, rxOos, quick),
                           lss, bitCount, state, answer, enable, STEP_STOPPED),
      m_bUp(up), m_pWiring(wiring), m_pUnit(unit)
{
    setName("CDs1LoopAdtranLoopSequence");
    ShareRequestWith(sameRequest);
}

CDs1LoopAdtranLoopSequence::~CDs1LoopAdtranLoopSequence()
{
    JoinWorker();
}

void CDs1LoopAdtranLoopSequence::SequenceStart()
{
    m_nLossRun = 0;
    CDs1HdslLongSequence::SequenceStart();
}

void CDs1LoopAdtranLoopSequence::SequenceUpdate()
{
    switch (m_nStep) {
    case STEP_INIT:
        // The word and the answer it expects name the same unit, whatever
        // the settings do while the sequence runs.
        m_nWiring = m_pWiring->Read(0);
        m_nUnit = m_pUnit->Read(0);
        StartStep(STEP_CONFIGURING);
        break;
    case STEP_CONFIGURING:
        if (WorkerRunning() || EndIfRefused(DS1_LOOP_STATE_ERROR))
            break;
        if (m_bUp) {
            // No burst has been counted since the start.
            StartCounting(STEP_COUNTING);
        } else {
            m_nTicks = 0;
            m_nLossRun = 0;
            m_nStep = STEP_RUNNING;
        }
        break;
    case STEP_RUNNING:
        if (++m_nTicks < kLossFrom)
            break;
        if (!WordFound()) {
            if (m_nLossRun + 1 >= kLostTicks) {
                EndWith(DS1_LOOP_STATE_SUCCEEDED);
                break;
            }
            ++m_nLossRun;
        } else if (m_nTicks < kQueryAfter) {
            m_nLossRun = 0;
        } else {
            ShowState(DS1_LOOP_STATE_IDLE);
            StartStep(STEP_QUERY_CONFIGURING);
        }
        break;
    case STEP_QUERY_CONFIGURING:
        if (WorkerRunning() || EndIfRefused(DS1_LOOP_STATE_ERROR))
            break;
        StartCounting(STEP_COUNTING);
        break;
    case STEP_COUNTING: Counting(); break;
    case STEP_STOPPED: FireStopWhenIdle(); break;
    default: break;
    }
}

void CDs1LoopAdtranLoopSequence::Counting()
{
    if (!isClientSecondBoundary())
        return;
    const uint32_t elapsed = getClientElapsedTime();
    const uint64_t count = m_pBitCount->Read(0);
    std::printf("m_nElapsedTime %d %" PRIu64 "\n", static_cast<int>(elapsed), count);
    if (m_bUp && elapsed >= kUpAnswerTicks) {
        EndWith(DS1_LOOP_STATE_FAILED);
    } else if (!m_bUp && elapsed >= kDownAnswerTicks) {
        EndWith(DS1_LOOP_STATE_SUCCEEDED);
    } else if (m_burst.Second(count)) {
        const uint32_t expected = hdsllong::Answer(m_nWiring, m_nUnit);
        const bool confirmed = m_bUp && expected != 0 && m_burst.Sum() == expected;
        PublishBurst();
        EndWith(confirmed ? DS1_LOOP_STATE_SUCCEEDED : DS1_LOOP_STATE_FAILED);
    }
}

void CDs1LoopAdtranLoopSequence::WriteStep(uint8_t)
{
    switch (m_nStep) {
    case STEP_CONFIGURING: {
        const SHdslLongWord word = m_bUp ? hdsllong::LoopUpWord(m_nWiring, m_nUnit) : hdsllong::kLoopDown;
        WritePreconfiguration(word.word, word.bits);
        Configure();
        break;
    }
    case STEP_QUERY_CONFIGURING: WriteWord(hdsllong::kLoopQuery.word, hdsllong::kLoopQuery.bits); break;
    default:
        WriteSaved();
        End();
        break;
    }
}
