/*
 * Runs the loop commands as a step machine split over two threads: SequenceUpdate picks the next
 * step on each tick, and a worker carries out that step's writes in WriteStep. m_nStep links the
 * two, so it is set before a worker starts and left alone until WorkerRunning turns false. Set-up
 * leads through the check (loop-up) or straight on (loop-down) to the command, then to watching
 * the received word. Success, failure and refusal alike go through EndWith into Stopped, whose
 * worker restores the settings.
 */
#include "engine/blocks/sequence/Ds3E1LoopSequences.h"

#include <cstdio>

#include "engine/core/Parameter.h"
#include "engine/measure/Result.h"

namespace {

#define LOOP_STEP_NAME(Name) #Name,
// The step enumerations expand the same lists, so a step's value is its index here.
const char* const kDs3StepNames[] = {DS3_LOOP_STEPS(LOOP_STEP_NAME)};
const char* const kE1StepNames[] = {E1_LOOP_STEPS(LOOP_STEP_NAME)};
#undef LOOP_STEP_NAME

}  // namespace

// What both share.

CLoopCodeSequence::CLoopCodeSequence(CSequenceManager* manager, CBoolStatusEvent* stopEvent, CBoolParameter* run,
                                     bool up, const SLoopSettings& settings, CBoolParameter* command, CBoolResult* lss,
                                     CEnumResult* state, CBoolParameter* enable, const char* reportPrefix,
                                     const char* const* stepNames, uint32_t stopped)
    : CLoopSequenceBase(manager, stopEvent, run, nullptr, settings, lss, state, enable, stopped), m_bUp(up),
      m_pCommand(command), m_pReportPrefix(reportPrefix), m_pStepNames(stepNames)
{
}

CLoopCodeSequence::~CLoopCodeSequence()
{
    // The worker calls the virtual WriteStep, so it has to end before the object comes apart. The
    // derived destructors join too, because by this point their overrides are already gone.
    JoinWorker();
}

void CLoopCodeSequence::SequenceStart()
{
    m_nStep = 0;
    m_nTicks = 0;
    RestartState(m_bUp ? LOOP_CODE_CHECKING : LOOP_CODE_IN_PROGRESS);
    // Has to come before the first worker, whose set-up overwrites these settings; saved later,
    // the check word itself would be restored at the end.
    SaveSettings();
    CLoopSequenceBase::SequenceStart();
}

void CLoopCodeSequence::Report(uint32_t step, const char* suffix) const
{
    // Stopped is the last enumerator, so the comparison keeps the index inside the name table.
    std::printf("%s%s%s\n", m_pReportPrefix, step <= StoppedStep() ? m_pStepNames[step] : "?", suffix);
}

void CLoopCodeSequence::ReportOutcome(uint32_t step) const
{
    Report(step, WriteAccepted() ? " success" : " failed");
}

void CLoopCodeSequence::SetUpDone(uint32_t loopCheck, uint32_t configuring)
{
    Report(m_nStep, " complete");
    ReportOutcome(m_nStep);
    AfterSetUp(m_bUp, loopCheck, configuring, LOOP_CODE_ERROR);
}

void CLoopCodeSequence::CommandDone(uint32_t next)
{
    ReportOutcome(m_nStep);
    AfterStep(next, LOOP_CODE_ERROR);
}

void CLoopCodeSequence::onAccepted()
{
    std::printf("Configure success\n");
}

void CLoopCodeSequence::onRefused()
{
    std::printf("Configure fail\n");
}

// DS3.

CDs3LoopSequence::CDs3LoopSequence(CSequenceManager* manager, CBoolStatusEvent* stopEvent, CBoolParameter* run, bool up,
                                   CEnumParameter* txRate, CEnumParameter* txPatt, CUint32Parameter* txWord,
                                   CUint8Parameter* txBits, CBoolParameter* txInvert, CEnumParameter* rxRate,
                                   CEnumParameter* rxPatt, CUint32Parameter* rxWord, CUint8Parameter* rxBits,
                                   CBoolParameter* rxInvert, CBoolParameter* rxOos, CBoolParameter* quick,
                                   CBoolParameter* command, CBoolResult* lss, CEnumResult* state,
                                   CBoolParameter* enable)
    : CLoopCodeSequence(manager, stopEvent, run, up,
                        SLoopSettings::All(txRate, txPatt, txWord, txBits, txInvert, rxRate, rxPatt, rxWord, rxBits,
                                           rxInvert, rxOos, quick),
                        command, lss, state, enable, "CDs3LoopSequence::Sequencedate eDs3LoopSequence_", kDs3StepNames,
                        eDs3LoopSequence_Stopped)
{
    setName("CDs3LoopSequence");
}

CDs3LoopSequence::~CDs3LoopSequence()
{
    JoinWorker();
}

void CDs3LoopSequence::SequenceUpdate()
{
    Report(m_nStep);
    // The cases follow the run, not the numbers: Running is 3 and Configuring is 4, yet
    // Configuring comes first.
    switch (m_nStep) {
    case eDs3LoopSequence_Init: StartStep(eDs3LoopSequence_PreConfigure); break;
    case eDs3LoopSequence_PreConfigure:
        if (!WorkerRunning())
            SetUpDone(eDs3LoopSequence_LoopCheck, eDs3LoopSequence_Configuring);
        break;
    case eDs3LoopSequence_LoopCheck:
        LoopCheck(eDs3LoopSequence_Configuring, LOOP_CODE_PRESENT, LOOP_CODE_IN_PROGRESS);
        break;
    case eDs3LoopSequence_Configuring:
        if (!WorkerRunning())
            CommandDone(eDs3LoopSequence_Running);
        break;
    case eDs3LoopSequence_Running:
        ++m_nTicks;
        // Loop-up wants the word found and loop-down wants it gone, so one equality covers both.
        // It is judged before the limit: a change seen on tick 100 still succeeds.
        if (m_bUp == WordFound())
            EndWith(LOOP_CODE_SUCCEEDED);
        else if (m_nTicks >= kWatchTicks)
            EndWith(LOOP_CODE_FAILED);
        break;
    case eDs3LoopSequence_Stopped: FireStopWhenIdle(); break;
    default: break;
    }
}

// m_bUp plays no part here: both directions make the same writes, to whichever command parameter
// the constructor was given.
void CDs3LoopSequence::WriteStep(uint8_t group)
{
    switch (m_nStep) {
    case eDs3LoopSequence_PreConfigure:
        WritePreconfiguration(loopcheck::kDs3.word, loopcheck::kDs3.bits);
        PreConfigure();
        break;
    // The command stays on through Running and goes off only with the restore below, so the far
    // end is watched while it is still being sent.
    case eDs3LoopSequence_Configuring: m_pCommand->Write(true, group); break;
    default:
        // Taken by Stopped, also after a refused set-up or command.
        WriteSaved();
        m_pCommand->Write(false, group);
        break;
    }
}

void CDs3LoopSequence::onTransactionEnd(bool)
{
    // Writes the state's own value back to it, so the value does not change, whether or not the
    // transaction was accepted.
    ShowState(State());
}

// E1.

CE1LoopSequence::CE1LoopSequence(CSequenceManager* manager, CBoolStatusEvent* stopEvent, CBoolParameter* run, bool up,
                                 CEnumParameter* txPatt, CUint32Parameter* txWord, CUint8Parameter* txBits,
                                 CBoolParameter* txInvert, CEnumParameter* rxPatt, CUint32Parameter* rxWord,
                                 CUint8Parameter* rxBits, CBoolParameter* rxInvert, CBoolParameter* rxOos,
                                 CBoolParameter* command, CBoolResult* lss, CEnumResult* state, CBoolParameter* enable)
    : CLoopCodeSequence(
          manager, stopEvent, run, up,
          SLoopSettings::Patterns(txPatt, txWord, txBits, txInvert, rxPatt, rxWord, rxBits, rxInvert, rxOos), command,
          lss, state, enable, "CE1LoopSequence::Sequencedate eE1LoopSequence_", kE1StepNames, eE1LoopSequence_Stopped)
{
    setName("CE1LoopSequence");
}

CE1LoopSequence::~CE1LoopSequence()
{
    JoinWorker();
}

void CE1LoopSequence::SequenceUpdate()
{
    Report(m_nStep);
    switch (m_nStep) {
    case eE1LoopSequence_Init: StartStep(eE1LoopSequence_PreConfigure); break;
    case eE1LoopSequence_PreConfigure:
        if (!WorkerRunning())
            SetUpDone(eE1LoopSequence_LoopCheck, eE1LoopSequence_Configuring);
        break;
    case eE1LoopSequence_LoopCheck:
        LoopCheck(eE1LoopSequence_Configuring, LOOP_CODE_PRESENT, LOOP_CODE_IN_PROGRESS);
        break;
    case eE1LoopSequence_Configuring:
        if (!WorkerRunning())
            CommandDone(eE1LoopSequence_SendLoop);
        break;
    case eE1LoopSequence_SendLoop:
        // Two counts a tick, judged between them: the sixth tick ends it.
        if (++m_nTicks > 2 * kSendTicks - 2) {
            // The limit is 10: tick 5 compares 9 and goes on, tick 6 compares 11 and starts the
            // switch-off. CommandDone sets the count back to 0 before the watching.
            StartStep(eE1LoopSequence_StopConfiguring);
        }
        ++m_nTicks;
        break;
    case eE1LoopSequence_StopConfiguring:
        if (!WorkerRunning())
            CommandDone(eE1LoopSequence_Running);
        break;
    case eE1LoopSequence_Running: {
        ++m_nTicks;
        const bool found = WordFound();
        if (m_bUp && found) {
            EndWith(LOOP_CODE_SUCCEEDED);
        } else if (!m_bUp && !found) {
            // A missing word on ticks 1 to 15 is not yet believed; from tick 16 one reading
            // without it is enough. A word lost on tick 3 and back by tick 10 is simply watched
            // further.
            if (m_nTicks >= kDownFrom)
                EndWith(LOOP_CODE_SUCCEEDED);
        } else if (m_nTicks >= kWatchTicks) {
            EndWith(LOOP_CODE_FAILED);
        }
        break;
    }
    case eE1LoopSequence_Stopped: FireStopWhenIdle(); break;
    default: break;
    }
}

void CE1LoopSequence::WriteStep(uint8_t group)
{
    switch (m_nStep) {
    case eE1LoopSequence_PreConfigure:
        WritePreconfiguration(loopcheck::kE1.word, loopcheck::kE1.bits);
        PreConfigure();
        break;
    case eE1LoopSequence_Configuring: m_pCommand->Write(true, group); break;
    // Unlike the DS3 loop, the command goes off before the watching begins.
    case eE1LoopSequence_StopConfiguring: m_pCommand->Write(false, group); break;
    default:
        WriteSaved();
        // Needed although StopConfiguring clears the command, since a refused step comes here
        // without passing through it.
        m_pCommand->Write(false, group);
        break;
    }
}
