// Line writer handed to the engine's description and query operations; each
// Write hands one reply line to the caller. Parameters and results describe
// themselves through it; the remote clients implement it.
#pragma once

#include <string>

class CRemoteWriter {
public:
    virtual ~CRemoteWriter() = default;
    virtual void Write(const char* text) = 0;
    virtual void Write(const std::string& text) = 0;
};
