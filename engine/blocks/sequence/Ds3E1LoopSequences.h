// The DS3 and E1 loop sequences: a far-end DS3 device looped up or down by
// the FEAC loopback commands, a far-end device of a 64 kbit/s channel of an
// E1 by the V.54 procedure. The transmitters send the commands while the
// sequence holds their command bool; around that the sequence puts a check
// word on the patterns, looks for a loop already there (loop-up), judges the
// far end from the received word and writes the saved settings back, after
// a refused step too. Each reports in its own state result.
#pragma once

#include <cstdint>

#include "engine/blocks/sequence/LoopSequenceBase.h"

// Values of "DS3:LOOP:STATE" and "PDH:2M:LOOP:STATE".
enum eLoopCodeState : int32_t {
    LOOP_CODE_CHECKING = 0,     // looking for a loop already there
    LOOP_CODE_IN_PROGRESS = 1,  // the command is going out, or being judged
    LOOP_CODE_SUCCEEDED = 2,
    LOOP_CODE_ERROR = 3,    // a transaction was refused
    LOOP_CODE_PRESENT = 4,  // a loop was there before the command
    LOOP_CODE_FAILED = 5,   // the far end did not change in time
};

struct SLoopCheckWord {
    uint32_t word;
    uint8_t bits;
};

// The check words of Ds3E1LoopWords.def.
namespace loopcheck {
#define LOOP_CHECK_WORD(Name, Word, Bits) constexpr SLoopCheckWord k##Name{Word, Bits};
#include "engine/blocks/sequence/Ds3E1LoopWords.def"
}  // namespace loopcheck

// The steps in their order, for the enumerations and the report lines.
// clang-format off
#define DS3_LOOP_STEPS(STEP) \
    STEP(Init) STEP(PreConfigure) STEP(LoopCheck) STEP(Running) STEP(Configuring) STEP(Stopped)
#define E1_LOOP_STEPS(STEP) \
    STEP(Init) STEP(PreConfigure) STEP(LoopCheck) STEP(Running) STEP(Configuring) STEP(SendLoop) \
    STEP(StopConfiguring) STEP(Stopped)
// clang-format on

#define LOOP_STEP_ENUMERATOR(Prefix, Name) Prefix##Name,
#define DS3_LOOP_STEP(Name) LOOP_STEP_ENUMERATOR(eDs3LoopSequence_, Name)
#define E1_LOOP_STEP(Name) LOOP_STEP_ENUMERATOR(eE1LoopSequence_, Name)
enum eDs3LoopSequenceStep : uint32_t { DS3_LOOP_STEPS(DS3_LOOP_STEP) };
enum eE1LoopSequenceStep : uint32_t { E1_LOOP_STEPS(E1_LOOP_STEP) };
#undef DS3_LOOP_STEP
#undef E1_LOOP_STEP
#undef LOOP_STEP_ENUMERATOR

// What both share: the steps' ticks, the judging of the word, the worker's
// report lines and the restore.
class CLoopCodeSequence : public CLoopSequenceBase {
public:
    ~CLoopCodeSequence() override;

    // Step Init, ticks 0, the first state anew, the settings kept; then the
    // base start.
    void SequenceStart() override;

protected:
    CLoopCodeSequence(CSequenceManager* manager, CBoolStatusEvent* stopEvent, CBoolParameter* run, bool up,
                      const SLoopSettings& settings, CBoolParameter* command, CBoolResult* lss, CEnumResult* state,
                      CBoolParameter* enable, const char* reportPrefix, const char* const* stepNames, uint32_t stopped);

    // The line of the step on standard output, with what follows it.
    void Report(uint32_t step, const char* suffix = "") const;
    // The finished worker's line: " success" or " failed".
    void ReportOutcome(uint32_t step) const;
    // The set-up's worker has ended: its lines, then the error, the check
    // (loop-up) or the command (loop-down).
    void SetUpDone(uint32_t loopCheck, uint32_t configuring);
    // A command step's worker has ended: its line, then the error or the
    // next step with the ticks anew.
    void CommandDone(uint32_t next);

    void onAccepted() override;
    void onRefused() override;

    bool m_bUp;
    CBoolParameter* m_pCommand;

private:
    const char* m_pReportPrefix;
    const char* const* m_pStepNames;
};

class CDs3LoopSequence : public CLoopCodeSequence {
public:
    CDs3LoopSequence(CSequenceManager* manager, CBoolStatusEvent* stopEvent, CBoolParameter* run, bool up,
                     CEnumParameter* txRate, CEnumParameter* txPatt, CUint32Parameter* txWord, CUint8Parameter* txBits,
                     CBoolParameter* txInvert, CEnumParameter* rxRate, CEnumParameter* rxPatt, CUint32Parameter* rxWord,
                     CUint8Parameter* rxBits, CBoolParameter* rxInvert, CBoolParameter* rxOos, CBoolParameter* quick,
                     CBoolParameter* command, CBoolResult* lss, CEnumResult* state, CBoolParameter* enable);
    ~CDs3LoopSequence() override;

    void SequenceUpdate() override;

    // Ticks of watching for the far end's change.
    static constexpr uint32_t kWatchTicks = 100;

protected:
    void WriteStep(uint8_t group) override;
    void onTransactionEnd(bool accepted) override;
};

class CE1LoopSequence : public CLoopCodeSequence {
public:
    CE1LoopSequence(CSequenceManager* manager, CBoolStatusEvent* stopEvent, CBoolParameter* run, bool up,
                    CEnumParameter* txPatt, CUint32Parameter* txWord, CUint8Parameter* txBits, CBoolParameter* txInvert,
                    CEnumParameter* rxPatt, CUint32Parameter* rxWord, CUint8Parameter* rxBits, CBoolParameter* rxInvert,
                    CBoolParameter* rxOos, CBoolParameter* command, CBoolResult* lss, CEnumResult* state,
                    CBoolParameter* enable);
    ~CE1LoopSequence() override;

    void SequenceUpdate() override;

    // The V.54 generator runs for six ticks; a loop-down's loss counts from
    // the sixteenth tick of watching; the watching lasts 150 ticks.
    static constexpr uint32_t kSendTicks = 6;
    static constexpr uint32_t kDownFrom = 16;
    static constexpr uint32_t kWatchTicks = 150;

protected:
    void WriteStep(uint8_t group) override;
};
