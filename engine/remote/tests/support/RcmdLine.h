// Runs a remote line on the engine's processor as the line server does.
#pragma once

#include <string>
#include <vector>

#include "engine/remote/AppRemoteManager.h"
#include "engine/remote/RemoteProcessor.h"
#include "engine/remote/tests/support/RcmdCaptureWriter.h"

// The line's replies, then "FAIL" when the line failed.
inline std::vector<std::string> RcmdLine(const std::string& line)
{
    CRcmdCaptureWriter writer;
    const bool ok = pRemoteProcessor->processLine(line.c_str(), &writer);
    std::vector<std::string> replies = writer.replies;
    if (!ok)
        replies.push_back("FAIL");
    return replies;
}
