/*
 * Runs a single loop sequence against a simulated measurement client and takes snapshots of the
 * settings around it. A test sets the sequence with Use, may change the settings with Customise,
 * fires Start and ticks until RunToEnd sees the stop. Comparing Settings from before and after
 * then shows whether the sequence put everything back.
 */
#include "engine/blocks/sequence/tests/support/LoopRig.h"

#include "engine/blocks/sequence/LoopSequenceBase.h"

namespace seqtest {

void CWriteOrder::Watch(CParameter* parameter)
{
    m_notes.push_back(std::make_unique<CNote>(m_pDummy, parameter, &names));
    parameter->Register(m_notes.back().get());
}

CWriteOrder::~CWriteOrder()
{
    // The notes are freed only after this body, so each parameter drops its pointer while the note
    // still exists. Watched parameters must therefore outlive this object.
    for (const auto& note : m_notes)
        note->m_pWatched->Unregister(note.get());
}

CLoopRig::CLoopRig()
{
    // This rig has no jitter parameter; with a null pointer the client records jitter as false.
    client.pJitter = nullptr;
}

bool CLoopRig::Withdraw()
{
    return Write([this] { run.Write(false, 0); });
}

void CLoopRig::Tick(int count)
{
    for (int n = 0; n < count; ++n) {
        // The client goes first, so what its onTick callback sets is there for the sequence step
        // of the same pass.
        client.Tick();
        sequences.Sequence();
        if (m_pSequence != nullptr)
            m_pSequence->WaitForWorker();
        RunEvents();
    }
}

int CLoopRig::RunToEnd(int limit)
{
    for (int n = 0; n <= limit; ++n) {
        // Without a sequence this never holds and the result is -1.
        if (m_pSequence != nullptr && !m_pSequence->IsRunning() && !run.Read(0))
            return n;
        Tick();
    }
    return -1;
}

void CLoopRig::Customise()
{
    // One transaction carries all twelve writes, so they are committed together.
    Write([this] {
        txRate.Write(2, 0);
        txPatt.Write(4, 0);
        txWord.Write(0x12345, 0);
        txBits.Write(20, 0);
        txInvert.Write(true, 0);
        rxRate.Write(3, 0);
        rxPatt.Write(7, 0);
        rxWord.Write(0x54321, 0);
        rxBits.Write(21, 0);
        rxInvert.Write(true, 0);
        rxOos.Write(false, 0);
        quick.Write(true, 0);
    });
}

std::vector<std::string> CLoopRig::Settings() const
{
    // The order is fixed, so two snapshots can be compared entry by entry.
    std::vector<std::string> out;
    const auto add = [&out](const CParameter& p, uint64_t value) {
        out.push_back(std::string(p.getName()) + "=" + std::to_string(value));
    };
    add(txRate, static_cast<uint64_t>(txRate.Read(0)));
    add(txPatt, static_cast<uint64_t>(txPatt.Read(0)));
    add(txWord, txWord.Read(0));
    add(txBits, txBits.Read(0));
    add(txInvert, txInvert.Read(0));
    add(rxRate, static_cast<uint64_t>(rxRate.Read(0)));
    add(rxPatt, static_cast<uint64_t>(rxPatt.Read(0)));
    add(rxWord, rxWord.Read(0));
    add(rxBits, rxBits.Read(0));
    add(rxInvert, rxInvert.Read(0));
    add(rxOos, rxOos.Read(0));
    add(quick, quick.Read(0));
    // The command bool is listed too, although All does not bind it.
    add(command, command.Read(0));
    return out;
}

SLoopSettings CLoopRig::All()
{
    return SLoopSettings::All(&txRate, &txPatt, &txWord, &txBits, &txInvert, &rxRate, &rxPatt, &rxWord, &rxBits,
                              &rxInvert, &rxOos, &quick);
}

}  // namespace seqtest
