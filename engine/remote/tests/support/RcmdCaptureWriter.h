// A writer that keeps every reply, one entry per Write call.
#pragma once

#include <string>
#include <vector>

#include "engine/remote/RemoteWriter.h"

class CRcmdCaptureWriter : public CRemoteWriter {
public:
    void Write(const char* text) override { replies.push_back(text ? text : ""); }
    void Write(const std::string& text) override { replies.push_back(text); }

    // The only reply; empty when there was none or more than one.
    std::string Single() const { return replies.size() == 1 ? replies[0] : std::string(); }

    std::vector<std::string> replies;
};
