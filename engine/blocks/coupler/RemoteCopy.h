// The copy commands ":COPY:RX;" (receiver to transmitter) and ":COPY:TX;"
// (transmitter to receiver): each joins the line's transaction on its
// instance and copies in it, so the copy is voted with the rest of the line.
#pragma once

#include "engine/remote/RemoteCommand.h"

class CParamCoupler;

class CRemoteCopyRxToTx : public CRemoteCommand {
public:
    CRemoteCopyRxToTx(CRemoteProcessor* processor, int instance, int number, CParamCoupler* coupler);
    using CRemoteCommand::Command;
    bool Command() override;

private:
    CParamCoupler* m_pCoupler;
};

class CRemoteCopyTxToRx : public CRemoteCommand {
public:
    CRemoteCopyTxToRx(CRemoteProcessor* processor, int instance, int number, CParamCoupler* coupler);
    using CRemoteCommand::Command;
    bool Command() override;

private:
    CParamCoupler* m_pCoupler;
};
