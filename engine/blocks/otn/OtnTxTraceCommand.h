// The trail trace text commands: the text fills the trace as the byte-array
// text command does, but a text holding a control character (other than
// NUL) or a double quote fails the line and writes nothing, so that a trace
// query's reply, a quoted text on one line, keeps its framing.
#pragma once

#include <string>

#include "engine/remote/RemoteCommand.h"

class COtnTxTraceCommand : public CRemoteUint8ArrayStringCommand {
public:
    using CRemoteCommand::Command;
    using CRemoteUint8ArrayStringCommand::CRemoteUint8ArrayStringCommand;
    bool Command(std::string* value) override;
};

// True when every character may stand in a trace reply: NUL, or a
// character from the space upwards other than DEL and the double quote.
bool OtnTxTraceTextAllowed(const std::string& text);
