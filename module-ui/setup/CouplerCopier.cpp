/*
 * Forwards each copy to the parameter coupler of its port, looked up in the engine's array at
 * every call, so no coupler pointer is held between copies.
 */
#include "module-ui/setup/CouplerCopier.h"

#include "engine/blocks/coupler/Coupler.h"

namespace {
// No state but the port: they outlive any engine.
CCouplerCopier g_couplerCopiers[2] = {CCouplerCopier(0), CCouplerCopier(1)};
}  // namespace

void CCouplerCopier::CopyRxToTx(uint8_t group)
{
    if (CParamCoupler* coupler = ppParameterCoupler[m_nPort])
        coupler->CopyRxToTx(group);
}

void CCouplerCopier::CopyTxToRx(uint8_t group)
{
    if (CParamCoupler* coupler = ppParameterCoupler[m_nPort])
        coupler->CopyTxToRx(group);
}

namespace signalsetup {

void setCouplerCopiers()
{
    // A port whose coupler is missing is set to null, which also takes away a copier set earlier.
    for (int port = 0; port < 2; ++port)
        setCopier(port, ppParameterCoupler[port] ? &g_couplerCopiers[port] : nullptr);
}

void clearCopiers()
{
    for (int port = 0; port < 2; ++port)
        setCopier(port, nullptr);
}

}  // namespace signalsetup
