// The DS1 loop-up and loop-down sequences: the check word 111010101 on both
// pattern pairs, on a loop-up 12 ticks to see whether it already comes back
// (a loop that was there before), then the variant's loop command and up to
// 100 ticks for the word to come back (loop-up) or to be lost (loop-down);
// the saved settings go back in the last transaction. The variants: the
// in-band CSU and NIU codes, the HDSL short-loop codes and the ESF data-link
// messages, which the DS1 transmitter sends while its command bool is set.
#pragma once

#include <cstdint>

#include "engine/blocks/sequence/Ds1LoopState.h"
#include "engine/blocks/sequence/LoopSequenceBase.h"

// An in-band loop word, least significant bit last on the line.
struct SDs1LoopWord {
    uint32_t word;
    uint8_t bits;
};

// The words of a mode (Ds1LoopWords.def); {0, 0} outside the table, which
// the word length's range refuses.
SDs1LoopWord Ds1NiuCsuWord(int32_t mode, bool up);
SDs1LoopWord Ds1HdslWord(int32_t mode, bool up);

class CDs1LoopInbandSequence : public CLoopSequenceBase {
public:
    enum EStep : uint32_t {
        STEP_INIT = 0,
        STEP_PRECONFIGURE = 1,
        STEP_LOOPCHECK = 2,
        STEP_RUNNING = 3,
        STEP_CONFIGURING = 4,
        STEP_STOPPED = 5,
    };
    // The existing-loop check's word.
    static constexpr uint32_t kCheckWord = 0x1D5;
    static constexpr uint8_t kCheckBits = 9;
    // Most ticks of the answer.
    static constexpr uint32_t kAnswerTicks = 100;

    CDs1LoopInbandSequence(CSequenceManager* manager, CBoolStatusEvent* stopEvent, CBoolParameter* run, bool up,
                           CEnumParameter* txRate, CEnumParameter* txPatt, CUint32Parameter* txDword,
                           CUint8Parameter* txBits, CBoolParameter* txInvert, CEnumParameter* rxRate,
                           CEnumParameter* rxPatt, CUint32Parameter* rxDword, CUint8Parameter* rxBits,
                           CBoolParameter* rxInvert, CBoolParameter* rxOos, CBoolParameter* quick, CBoolResult* loss,
                           CEnumResult* state, CBoolParameter* enable, CLoopSequenceBase* sameRequest = nullptr);
    ~CDs1LoopInbandSequence() override;

    void SequenceUpdate() override;
    void SequenceStart() override;

    bool Up() const { return m_bUp; }

protected:
    void WriteStep(uint8_t group) override;
    void onTransactionEnd(bool accepted) override;

private:
    bool m_bUp;
};

// A loop-up or loop-down whose word its mode picks from a table of
// Ds1LoopWords.def; Codes names the class and its table:
//   struct { static constexpr const char* kName; static SDs1LoopWord Word(int32_t mode, bool up); }
template <class Codes>
class CDs1LoopModeSequence : public CDs1LoopInbandSequence {
public:
    CDs1LoopModeSequence(CSequenceManager* manager, CBoolStatusEvent* stopEvent, CBoolParameter* run, bool up,
                         CEnumParameter* mode, CEnumParameter* txRate, CEnumParameter* txPatt,
                         CUint32Parameter* txDword, CUint8Parameter* txBits, CBoolParameter* txInvert,
                         CEnumParameter* rxRate, CEnumParameter* rxPatt, CUint32Parameter* rxDword,
                         CUint8Parameter* rxBits, CBoolParameter* rxInvert, CBoolParameter* rxOos,
                         CBoolParameter* quick, CBoolResult* loss, CEnumResult* state, CBoolParameter* enable,
                         CLoopSequenceBase* sameRequest = nullptr)
        : CDs1LoopInbandSequence(manager, stopEvent, run, up, txRate, txPatt, txDword, txBits, txInvert, rxRate, rxPatt,
                                 rxDword, rxBits, rxInvert, rxOos, quick, loss, state, enable, sameRequest),
          m_pMode(mode)
    {
        setName(Codes::kName);
    }
    ~CDs1LoopModeSequence() override { JoinWorker(); }

protected:
    void Configure() override
    {
        const SDs1LoopWord w = Codes::Word(m_pMode->Read(0), Up());
        WriteWord(w.word, w.bits);
    }

private:
    CEnumParameter* m_pMode;
};

// The in-band CSU and NIU codes of "TX:PDH:1M5:LOOP:MODE:IN".
struct SDs1NiuCsuCodes {
    static constexpr const char* kName = "CDs1LoopNiuCsuSequence";
    static SDs1LoopWord Word(int32_t mode, bool up) { return Ds1NiuCsuWord(mode, up); }
};
using CDs1LoopNiuCsuSequence = CDs1LoopModeSequence<SDs1NiuCsuCodes>;

// The HDSL short-loop codes of "TX:PDH:1M5:LOOP:MODE:HDSL".
struct SDs1HdslCodes {
    static constexpr const char* kName = "CDs1LoopHdslSequence";
    static SDs1LoopWord Word(int32_t mode, bool up) { return Ds1HdslWord(mode, up); }
};
using CDs1LoopHdslSequence = CDs1LoopModeSequence<SDs1HdslCodes>;

// The ESF data-link loopback messages: the command bool is set while the
// check word runs and cleared with the restore.
class CDs1LoopFdlSequence : public CDs1LoopInbandSequence {
public:
    CDs1LoopFdlSequence(CSequenceManager* manager, CBoolStatusEvent* stopEvent, CBoolParameter* run, bool up,
                        CEnumParameter* txRate, CEnumParameter* txPatt, CUint32Parameter* txDword,
                        CUint8Parameter* txBits, CBoolParameter* txInvert, CEnumParameter* rxRate,
                        CEnumParameter* rxPatt, CUint32Parameter* rxDword, CUint8Parameter* rxBits,
                        CBoolParameter* rxInvert, CBoolParameter* rxOos, CBoolParameter* quick, CBoolParameter* command,
                        CBoolResult* loss, CEnumResult* state, CBoolParameter* enable,
                        CLoopSequenceBase* sameRequest = nullptr);
    ~CDs1LoopFdlSequence() override;

protected:
    void Configure() override;
    void End() override;

private:
    CBoolParameter* m_pCommand;
};
