// A remote writer that keeps every line it is given.
#pragma once

#include <string>
#include <vector>

#include "engine/core/RemoteWriter.h"

class CCapturingWriter : public CRemoteWriter {
public:
    void Write(const char* text) override;
    void Write(const std::string& text) override;

    std::vector<std::string> lines;
};
