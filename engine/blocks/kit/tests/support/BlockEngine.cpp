#include "engine/blocks/kit/tests/support/BlockEngine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <utility>

#include "engine/app/AppManager.h"
#include "engine/core/AppEventManager.h"
#include "engine/core/AppParamManager.h"
#include "engine/core/ErrorLogger.h"
#include "engine/core/ParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/core/StatusEvent.h"
#include "engine/core/WriteTransaction.h"
#include "engine/hw/DirectArea.h"
#include "engine/hw/ModuleGlobals.h"
#include "engine/hw/RegisterMap.h"
#include "engine/hw/RegisterPorts.h"
#include "engine/hw/UsbArea.h"
#include "engine/measure/AlarmResult.h"
#include "engine/measure/AppTimingManager.h"
#include "engine/measure/AppTriggerManager.h"
#include "engine/measure/TickThread.h"
#include "engine/remote/RemoteProcessor.h"
#include "engine/remote/RemoteServicePath.h"

namespace blocktest {

namespace {

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

template <typename T>
bool Capture(CParameter* p, SSnapshot& s)
{
    auto* scalar = dynamic_cast<CScalarParameter<T>*>(p);
    if (scalar == nullptr)
        return false;
    s.current.push_back(static_cast<int64_t>(scalar->Read(0)));
    s.pending.push_back(static_cast<int64_t>(scalar->ReadNew(0)));
    return true;
}

}  // namespace

namespace {

void PassAtOnce(unsigned long) {}

usbsim::CUsbServerOptions Frozen()
{
    usbsim::CUsbServerOptions options;
    options.frozen = true;
    return options;
}

}  // namespace

CBlockEngine::CBlockEngine(int instances, int testMode, bool withModule, std::vector<SBlock> blocks)
    : m_previousWait(SetHardwareWait(&PassAtOnce)), m_pServer(withModule ? new usbsim::CUsbServer(Frozen()) : nullptr),
      m_bStarted(m_pServer != nullptr && m_pServer->Start()), m_nSavedTestMode(g_nTestMode)
{
    g_nTestMode = testMode;
    nCurrentPort = 0;
    SetRemoteModuleDirectory(m_directory.path().c_str());
    // Port 0 reaches no server.
    AppManagerCtor(instances, m_bStarted ? m_pServer->Port() : 0);
    m_engineLines = Lines(Saved());
    // The generic receiver is always built, once, even when the list names it.
    blocks.erase(std::remove_if(blocks.begin(), blocks.end(), [](const SBlock& b) { return b.block == EBlock::GenRx; }),
                 blocks.end());
    blocks.insert(blocks.begin(), BLOCK_OF(GenRx));
    m_blocks = InBuildOrder(blocks);
    for (const SBlock& b : m_blocks) {
        const size_t begin = ppParameterManager[0]->getParameterList().size();
        b.ctor(instances);
        m_parameterRanges.push_back({b.block, begin, ppParameterManager[0]->getParameterList().size()});
    }
    // As the bring-up does: every executable writes its setting once.
    if (m_pServer) {
        for (int i = 0; i < instances && i < 2; ++i)
            ppParameterManager[i]->Reset(0);
    }
}

CBlockEngine::~CBlockEngine()
{
    // No engine thread may reach a block while it goes.
    AppManagerStopThreads();
    TearDownBlocks(m_blocks);
    AppManagerDtor();
    if (m_pServer)
        m_pServer->Stop();
    SetRemoteModuleDirectory(nullptr);
    nCurrentPort = 0;
    g_nTestMode = m_nSavedTestMode;
    SetHardwareWait(m_previousWait);
}

void CBlockEngine::RealWaits()
{
    SetHardwareWait(nullptr);
}

bool CBlockEngine::IsReady() const
{
    return m_bStarted && !m_directory.path().empty() && pUsbArea != nullptr && pUsbArea->IsConnected();
}

bool CBlockEngine::LoseLink()
{
    if (!m_pServer->Drop())
        return false;
    pUsbArea->Lock();
    pUsbArea->PreRead(0);
    pUsbArea->ReadNow();
    pUsbArea->Gather(0);
    pUsbArea->UnLock();
    return ModuleLinkLost();
}

void CBlockEngine::Pass(int count)
{
    for (int k = 0; k < count; ++k) {
        // The module's tick comes after it has carried out what was sent
        // before, as the hardware's would.
        if (m_pServer) {
            Mark();
            m_pServer->Step(1);
        }
        for (CTick* tick : ppTimingManager) {
            if (tick != nullptr)
                tick->Pass();
        }
    }
}

uint64_t CBlockEngine::Mark()
{
    Traffic(m_pServer->Log().NextSeq());
    return m_pServer->Log().NextSeq();
}

namespace {

// A register no map uses: its read ends the traffic of a trace.
constexpr uint32_t kSyncOffset = 0x3FFF;

std::string Text(const usbsim::CLogEntry& e)
{
    char text[48];
    switch (e.op) {
    case usbsim::ELogOp::Write: std::snprintf(text, sizeof text, "W %04X %02X", e.address, e.value); break;
    case usbsim::ELogOp::Read: std::snprintf(text, sizeof text, "R %04X", e.address); break;
    case usbsim::ELogOp::EndOfBatch: return "end";
    case usbsim::ELogOp::GlobalLock: return "lock";
    case usbsim::ELogOp::GlobalUnlock: return "unlock";
    case usbsim::ELogOp::Delay: return "delay";
    case usbsim::ELogOp::SerialLoad:
        std::snprintf(text, sizeof text, "serial %04X %u %08X", e.address, e.reg, e.value);
        break;
    default: return e.Text();
    }
    return text;
}

}  // namespace

std::vector<std::string> CBlockEngine::Traffic(uint64_t from)
{
    // The read's answer comes once everything queued before it was carried out.
    CROPort8 sync(ppUsbAreaTx[0], kSyncOffset);
    sync.Read();
    const uint16_t syncAddress = static_cast<uint16_t>(ppUsbAreaTx[0]->getBase() + kSyncOffset);
    // Up to this read; the reads of earlier passes' syncs are left out.
    const std::vector<usbsim::CLogEntry> entries = m_pServer->Log().Entries(from);
    size_t end = entries.size();
    while (end > 0 && !(entries[end - 1].op == usbsim::ELogOp::Read && entries[end - 1].address == syncAddress))
        --end;
    std::vector<std::string> traffic;
    for (size_t k = 0; k + 1 < end; ++k) {  // the last one is this trace's own
        const usbsim::CLogEntry& e = entries[k];
        if (!(e.op == usbsim::ELogOp::Read && e.address == syncAddress))
            traffic.push_back(Text(e));
    }
    return traffic;
}

std::vector<std::string> CBlockEngine::Writes(uint64_t from, std::initializer_list<uint16_t> addresses)
{
    std::vector<std::string> writes;
    for (const std::string& t : Traffic(from)) {
        if (t[0] != 'W')
            continue;
        const uint16_t address = static_cast<uint16_t>(std::stoul(t.substr(2, 4), nullptr, 16));
        if (std::find(addresses.begin(), addresses.end(), address) != addresses.end())
            writes.push_back(t);
    }
    return writes;
}

void CBlockEngine::StartThreads()
{
    RealWaits();
    m_pServer->Resume();
    for (int i = 0; i < 2; ++i) {
        if (ppStatusEventQueue[i] != nullptr)
            ppStatusEventQueue[i]->Start(nullptr);
        if (ppTimingManager[i] != nullptr)
            ppTimingManager[i]->Start(nullptr);
    }
    m_bThreads = true;
}

void CBlockEngine::RunEvents()
{
    ppStatusEventQueue[0]->processEvents();
    Pass();
}

bool CBlockEngine::Transaction(std::initializer_list<SWrite> writes)
{
    return Transaction(std::vector<SWrite>(writes));
}

bool CBlockEngine::Transaction(const std::vector<SWrite>& writes)
{
    CWriteTransaction transaction(ppParameterManager[0], 0);
    for (const SWrite& w : writes) {
        CEnumParameter* e = w.enumSlots != nullptr ? w.enumSlots[0] : w.enumParameter;
        CBoolParameter* b = w.boolSlots != nullptr ? w.boolSlots[0] : w.boolParameter;
        if (e != nullptr)
            e->Write(w.value, 0);
        else
            b->Write(w.value != 0, 0);
    }
    return transaction.Commit();
}

bool CBlockEngine::Steps(const std::vector<std::vector<SWrite>>& steps)
{
    for (const std::vector<SWrite>& step : steps) {
        if (!Transaction(step))
            return false;
        Pass();
    }
    return true;
}

std::vector<std::string> CBlockEngine::Messages()
{
    std::vector<std::string> messages;
    while (char* m = pErrorLogger->GetError()) {
        messages.emplace_back(m);
        std::free(m);
    }
    return messages;
}

std::string CBlockEngine::Refusal()
{
    const std::vector<std::string> messages = Messages();
    return messages.empty() ? std::string("(none)") : messages.front();
}

SSnapshot CBlockEngine::Snapshot(int instance) const
{
    SSnapshot s;
    for (CParameter* p : ppParameterManager[instance]->getParameterList()) {
        if (!Capture<bool>(p, s) && !Capture<int32_t>(p, s) && !Capture<uint32_t>(p, s))
            ADD_FAILURE() << "a parameter of an unexpected kind: " << (p->getName() ? p->getName() : "(no key)");
        s.direct.push_back(p->IsDirectWrite(0));
    }
    return s;
}

std::string CBlockEngine::Saved() const
{
    std::ostringstream text;
    ppParameterManager[0]->Save(text, 0);
    return text.str();
}

std::vector<std::string> CBlockEngine::BlockLines() const
{
    std::vector<std::string> lines;
    for (const std::string& line : Lines(Saved())) {
        bool engine = false;
        for (const std::string& own : m_engineLines)
            engine = engine || own == line;
        if (!engine)
            lines.push_back(line);
    }
    return lines;
}

std::vector<CParameter*> CBlockEngine::BlockParameters(EBlock block) const
{
    const std::vector<CParameter*>& parameters = ppParameterManager[0]->getParameterList();
    for (const SParameterRange& r : m_parameterRanges) {
        if (r.block == block)
            return std::vector<CParameter*>(parameters.begin() + static_cast<std::ptrdiff_t>(r.begin),
                                            parameters.begin() + static_cast<std::ptrdiff_t>(r.end));
    }
    ADD_FAILURE() << "the block was not built";
    return {};
}

std::vector<std::string> CBlockEngine::BlockParameterLines(EBlock block) const
{
    std::ostringstream text;
    for (CParameter* p : BlockParameters(block))
        p->Save(text, 0);
    return Lines(text.str());
}

CSwitchedAlarm::CSwitchedAlarm(CAlarmManager* manager, CAlarmResult* alarm) : CAlarmEval(manager, alarm)
{
    Enable();
}

CSwitchedAlarm::~CSwitchedAlarm()
{
    Disable();
}

void CSwitchedAlarm::Evaluate()
{
    m_pAlarmResult->Write(on);
}

void ExpectValues(const std::vector<SExpect>& expected)
{
    for (const SExpect& e : expected) {
        SCOPED_TRACE(e.name);
        if (e.enumSlots != nullptr)
            EXPECT_EQ(e.enumSlots[0]->Read(0), e.value);
        else
            EXPECT_EQ(e.boolSlots[0]->Read(0) ? 1 : 0, e.value);
    }
}

}  // namespace blocktest
