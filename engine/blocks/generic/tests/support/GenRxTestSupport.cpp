#include "engine/blocks/generic/tests/support/GenRxTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

#include "engine/blocks/generic/GenRx.h"
#include "engine/core/AppParamManager.h"
#include "engine/core/ErrorLogger.h"
#include "engine/core/ParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/hw/ModuleGlobals.h"
#include "engine/measure/AppTriggerManager.h"

namespace genrxtest {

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

CGenRxEngine::CGenRxEngine(int instances, int testMode) : m_nSavedTestMode(g_nTestMode)
{
    g_nTestMode = testMode;
    AppParamManagerCtor(instances, nullptr, nullptr);
    STestTimingLinks links[2] = {};
    for (int i = 0; i < 2; ++i)
        links[i].pParamManager = ppParameterManager[i];
    AppTriggerManagerCtor(instances, links);
    m_engineLines = Lines(Saved());
    GenRxCtor(instances);
}

CGenRxEngine::~CGenRxEngine()
{
    GenRxDtor();
    AppTriggerManagerDtor();
    AppParamManagerDtor();
    g_nTestMode = m_nSavedTestMode;
}

bool CGenRxEngine::Transaction(std::initializer_list<SWrite> writes)
{
    return Transaction(std::vector<SWrite>(writes));
}

bool CGenRxEngine::Transaction(const std::vector<SWrite>& writes)
{
    CParamManager* manager = ppParameterManager[0];
    manager->StartWrite(0);
    for (const SWrite& w : writes) {
        if (w.enumSlots != nullptr)
            w.enumSlots[0]->Write(w.value, 0);
        else
            w.boolSlots[0]->Write(w.value != 0, 0);
    }
    const bool accepted = manager->Vote(0);
    if (accepted)
        manager->Execute(0);
    else
        manager->Recover(0);
    return accepted;
}

bool CGenRxEngine::Steps(const std::vector<std::vector<SWrite>>& steps)
{
    for (const std::vector<SWrite>& step : steps) {
        if (!Transaction(step))
            return false;
        ppTriggerManager[0]->Trigger();
    }
    return true;
}

std::vector<std::string> CGenRxEngine::Messages()
{
    std::vector<std::string> messages;
    while (char* m = pErrorLogger->GetError()) {
        messages.emplace_back(m);
        std::free(m);
    }
    return messages;
}

std::string CGenRxEngine::Refusal()
{
    const std::vector<std::string> messages = Messages();
    return messages.empty() ? std::string("(none)") : messages.front();
}

SSnapshot CGenRxEngine::Snapshot(int instance) const
{
    SSnapshot s;
    for (CParameter* p : ppParameterManager[instance]->getParameterList()) {
        if (!Capture<bool>(p, s) && !Capture<int32_t>(p, s) && !Capture<uint32_t>(p, s))
            ADD_FAILURE() << "a parameter of an unexpected kind: " << (p->getName() ? p->getName() : "(no key)");
        s.direct.push_back(p->IsDirectWrite(0));
    }
    return s;
}

std::string CGenRxEngine::Saved() const
{
    std::ostringstream text;
    ppParameterManager[0]->Save(text, 0);
    return text.str();
}

std::vector<std::string> CGenRxEngine::BlockLines() const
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

}  // namespace genrxtest
