/*
 * Each command calls Writing() before the copy, since the coupler needs an open transaction, and
 * then copies in group 0. The copy gives no result, so true says nothing about the later vote.
 */
#include "engine/blocks/coupler/RemoteCopy.h"

#include "engine/blocks/coupler/ParamCoupler.h"

CRemoteCopyRxToTx::CRemoteCopyRxToTx(CRemoteProcessor* processor, int instance, int number, CParamCoupler* coupler)
    : CRemoteCommand(processor, instance, number), m_pCoupler(coupler)
{
}

bool CRemoteCopyRxToTx::Command()
{
    Writing();
    m_pCoupler->CopyRxToTx(0);
    return true;
}

CRemoteCopyTxToRx::CRemoteCopyTxToRx(CRemoteProcessor* processor, int instance, int number, CParamCoupler* coupler)
    : CRemoteCommand(processor, instance, number), m_pCoupler(coupler)
{
}

bool CRemoteCopyTxToRx::Command()
{
    Writing();
    m_pCoupler->CopyTxToRx(0);
    return true;
}
