// The settings of the automatic configuration's states: each application in
// one transaction, its writes from the state table.
#include "engine/core/Parameter.h"
#include "engine/core/WriteTransaction.h"
#include "module-ui/setup/CAutoConfig.h"
#include "module-ui/widgets/CGuiObject.h"

#include <cstdio>

using namespace autoconfig;

CParamManager* CAutoConfig::manager() const
{
    // The port's manager is reached through its RxLine parameter; without one the result is null
    // and SetState gives up before it writes anything.
    CParameter* line = m_objects.param[RxLine];
    return line ? line->getManager() : nullptr;
}

bool CAutoConfig::SetState()
{
    CParamManager* m = manager();
    if (!m)
        return false;
    CWriteTransaction transaction(m, CGuiObject::getGroup());
    // The staged line write joins the state's own transaction, ahead of its rows. The flag is
    // cleared before the vote, so a refusal does not stage it again.
    if (m_bStageLine) {
        write(RxLine, 1);
        m_bStageLine = false;
    }
    SetState(m_eState);
    return transaction.Commit();
}

void CAutoConfig::Run(void*)
{
    SetState();
}

void CAutoConfig::SetState(eAutoConfig state)
{
    if (state < 0 || state >= acCount)
        return;
    std::printf("SetState =%s\n", stateName(m_eState));
    // Init never reaches the table lookup: it is made of the Sdh and Prbs31 states, each with its
    // chain, and one write more.
    if (state == acInit) {
        SetState(acSdh);
        SetState(acPrbs31);
        write(RxPrbsOos, 1);
        return;
    }
    const SStateRow& row = kStates[state];
    write(row.first, row.firstValue);
    write(row.second, row.secondValue);
    // The chain ends at acNone or at a row naming its own state, which would otherwise recurse
    // without end.
    const eAutoConfig next = sonet() ? row.thenSonet : row.then;
    if (next != acNone && next != state)
        SetState(next);
}

namespace {

// The casts are unchecked, so isBool must match the parameter's real class.
void writeOne(CParameter* parameter, bool isBool, int32_t value, uint8_t group)
{
    if (!parameter)
        return;
    if (isBool)
        static_cast<CBoolParameter*>(parameter)->Write(value != 0, group);
    else
        static_cast<CEnumParameter*>(parameter)->Write(value, group);
}

}  // namespace

void CAutoConfig::write(EParam id, int32_t value)
{
    if (id < 0 || id >= PARAM_COUNT)
        return;
    const uint8_t group = CGuiObject::getGroup();
    writeOne(m_objects.param[id], kParams[id].isBool, value, group);
    const EParam twin = kParams[id].twin;
    // Coupling is read anew for every mirrored write.
    if (twin != None && read(Coupled))
        writeOne(m_objects.param[twin], kParams[twin].isBool, value, group);
}
