// The HDSL long-loop sequences of a DS1 line: arming and disarming the
// units, the loop and parameter queries, the time-out override, and the
// loop-up and loop-down of one unit. A unit answers with a burst of bit
// errors in the looped-back word, which the arm, query and loop sequences
// count on the measurement trigger they take over and publish in
// "DS1:LOOP:QUERY:COUNT"; every sequence reports in "DS1:LOOP:STATE".
#pragma once

#include <cstdint>

#include "engine/blocks/sequence/Ds1LoopSendSequence.h"
#include "engine/blocks/sequence/Ds1LoopState.h"
#include "engine/blocks/sequence/ErrorBurst.h"
#include "engine/blocks/sequence/LoopSequenceBase.h"

class CUint32Result;
class CUint64Result;

enum eDs1LoopAdtranQueryType : int32_t { DS1_ADTRAN_QUERY_PARAM = 0, DS1_ADTRAN_QUERY_LOOP = 1 };

struct SHdslLongWord {
    uint32_t word;
    uint8_t bits;
};

// The words of Ds1HdslLongWords.def.
namespace hdsllong {
#define HDSL_LONG_WORD(Name, Word, Bits) constexpr SHdslLongWord k##Name{Word, Bits};
#define HDSL_LONG_UNIT(Unit, Word4Wire, Answer4Wire, Word2Wire, Answer2Wire)
#include "engine/blocks/sequence/Ds1HdslLongWords.def"
// The loop-up word of a unit on a wiring (word 0 where the unit does not occur).
SHdslLongWord LoopUpWord(int32_t wiring, int32_t unit);
// The burst a looped unit answers with; 0 where it does not occur.
uint32_t Answer(int32_t wiring, int32_t unit);
}  // namespace hdsllong

// What the three counting sequences share: the pattern settings they take
// over, the start, the results they read and write, and the burst they
// count.
class CDs1HdslLongSequence : public CLoopSequenceBase {
public:
    ~CDs1HdslLongSequence() override;

    // Step Init (0 in every step list), both results anew, in progress, the
    // settings kept, no burst; then the base start.
    void SequenceStart() override;

protected:
    CDs1HdslLongSequence(CSequenceManager* manager, CBoolStatusEvent* stopEvent, CBoolParameter* run,
                         CSequenceClient* client, const SLoopSettings& settings, CBoolResult* lss,
                         CUint64Result* bitCount, CEnumResult* state, CUint32Result* answer, CBoolParameter* enable,
                         uint32_t stopped);

    // The unit's answers counted from here on: no burst yet, the client
    // measuring, the state waiting for the answer.
    void StartCounting(uint32_t counting);
    // One second of counting: true when a burst has completed (then in m_burst).
    bool CountSecond();
    // Publishes the completed burst and starts looking for the next.
    void PublishBurst();

    void onRefused() override;
    void onTransactionEnd(bool accepted) override;

    CUint64Result* m_pBitCount;
    CUint32Result* m_pAnswer;
    CErrorBurst m_burst;
};

class CDs1LoopAdtranArmSequence : public CDs1HdslLongSequence {
public:
    enum EStep : uint32_t {
        STEP_INIT = 0,
        STEP_PRECONFIGURE = 1,
        STEP_LOOP_CHECK = 2,
        STEP_RUNNING = 3,
        STEP_CONFIGURING = 4,
        STEP_QUERY_CONFIGURING = 5,
        STEP_COUNTING = 6,
        STEP_STOPPED = 7,
    };

    CDs1LoopAdtranArmSequence(CSequenceManager* manager, CBoolStatusEvent* stopEvent, CBoolParameter* run,
                              CSequenceClient* client, bool arm, CEnumParameter* end, CEnumParameter* txRate,
                              CEnumParameter* txPatt, CUint32Parameter* txWord, CUint8Parameter* txBits,
                              CBoolParameter* txInvert, CEnumParameter* rxRate, CEnumParameter* rxPatt,
                              CUint32Parameter* rxWord, CUint8Parameter* rxBits, CBoolParameter* rxInvert,
                              CBoolParameter* rxOos, CBoolParameter* quick, CBoolParameter* armed, CBoolResult* lss,
                              CUint64Result* bitCount, CEnumResult* state, CUint32Result* answer,
                              CBoolParameter* enable);
    ~CDs1LoopAdtranArmSequence() override;

    void SequenceUpdate() override;

    // The ticks of the watching.
    static constexpr uint32_t kWatchTicks = 100;

protected:
    void WriteStep(uint8_t group) override;
    void onWithdrawn() override;

private:
    SHdslLongWord Word() const { return m_bArm ? hdsllong::kArm : hdsllong::kDisarm; }

    bool m_bArm;
    CEnumParameter* m_pEnd;
    CBoolParameter* m_pArmed;
};

class CDs1LoopAdtranQuerySequence : public CDs1HdslLongSequence {
public:
    enum EStep : uint32_t { STEP_INIT = 0, STEP_CONFIGURING = 1, STEP_COUNTING = 2, STEP_STOPPED = 3 };

    CDs1LoopAdtranQuerySequence(CSequenceManager* manager, CBoolStatusEvent* stopEvent, CBoolParameter* run,
                                CSequenceClient* client, eDs1LoopAdtranQueryType type, CEnumParameter* txRate,
                                CEnumParameter* txPatt, CUint32Parameter* txWord, CUint8Parameter* txBits,
                                CBoolParameter* txInvert, CEnumParameter* rxRate, CEnumParameter* rxPatt,
                                CUint32Parameter* rxWord, CUint8Parameter* rxBits, CBoolParameter* rxInvert,
                                CBoolParameter* rxOos, CBoolParameter* quick, CBoolResult* lss, CUint64Result* bitCount,
                                CEnumResult* state, CUint32Result* answer, CBoolParameter* enable);
    ~CDs1LoopAdtranQuerySequence() override;

    void SequenceUpdate() override;

protected:
    void WriteStep(uint8_t group) override;
    void onWithdrawn() override;

private:
    eDs1LoopAdtranQueryType m_eType;
};

// A fixed word on the transmitter for a fixed number of ticks; userSend: the
// user-word send on the same request, which it hands over to and takes over
// from.
class CDs1LoopAdtranSendSequence : public CDs1LoopSendSequence {
public:
    CDs1LoopAdtranSendSequence(CSequenceManager* manager, CBoolStatusEvent* stopEvent, CBoolParameter* run,
                               uint32_t word, uint8_t bits, uint32_t ticks, CEnumParameter* txRate,
                               CEnumParameter* txPatt, CUint32Parameter* txWord, CUint8Parameter* txBits,
                               CBoolParameter* txInvert, CBoolParameter* quick, CEnumResult* state,
                               CBoolParameter* enable, CDs1LoopSendSequence* userSend = nullptr);
    ~CDs1LoopAdtranSendSequence() override;

protected:
    void WriteSent() override { WritePreconfiguration(m_nWord, m_nBits); }
    uint32_t SendTicks() const override { return m_nDuration; }
    void onRefused() override;

private:
    uint32_t m_nWord;
    uint8_t m_nBits;
    uint32_t m_nDuration;
};

class CDs1LoopAdtranLoopSequence : public CDs1HdslLongSequence {
public:
    enum EStep : uint32_t {
        STEP_INIT = 0,
        STEP_RUNNING = 1,
        STEP_CONFIGURING = 2,
        STEP_QUERY_CONFIGURING = 3,
        STEP_COUNTING = 4,
        STEP_STOPPED = 5,
    };

    CDs1LoopAdtranLoopSequence(CSequenceManager* manager, CBoolStatusEvent* stopEvent, CBoolParameter* run,
                               CSequenceClient* client, bool up, CEnumParameter* wiring, CEnumParameter* unit,
                               CEnumParameter* txRate, CEnumParameter* txPatt, CUint32Parameter* txWord,
                               CUint8Parameter* txBits, CBoolParameter* txInvert, CEnumParameter* rxRate,
                               CEnumParameter* rxPatt, CUint32Parameter* rxWord, CUint8Parameter* rxBits,
                               CBoolParameter* rxInvert, CBoolParameter* rxOos, CBoolParameter* quick, CBoolResult* lss,
                               CUint64Result* bitCount, CEnumResult* state, CUint32Result* answer,
                               CBoolParameter* enable, CLoopSequenceBase* sameRequest = nullptr);
    ~CDs1LoopAdtranLoopSequence() override;

    void SequenceUpdate() override;
    void SequenceStart() override;

    // A loop-down watches from this tick on, and succeeds on this many
    // consecutive ticks without its word.
    static constexpr uint32_t kLossFrom = 11;
    static constexpr uint32_t kLostTicks = 4;
    // A word still back after this many ticks queries the unit.
    static constexpr uint32_t kQueryAfter = 120;
    // The counting's limits in the client's ticks.
    static constexpr uint32_t kUpAnswerTicks = 200;
    static constexpr uint32_t kDownAnswerTicks = 120;

protected:
    void WriteStep(uint8_t group) override;

private:
    void Counting();

    bool m_bUp;
    CEnumParameter* m_pWiring;
    CEnumParameter* m_pUnit;
    // The unit addressed, fixed when the word goes out.
    int32_t m_nWiring = 0;
    int32_t m_nUnit = 0;
    uint32_t m_nLossRun = 0;
};
