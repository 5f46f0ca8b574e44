// Line writer handed to the engine's description and query operations; each
// Write hands one reply line to the remote client.
#pragma once

#include <cstdio>
#include <string>

class CRemoteWriter {
public:
    virtual ~CRemoteWriter() = default;
    virtual void Write(const char* text) = 0;
    virtual void Write(const std::string& text) = 0;
};

// Prints each line and a line feed to standard output.
class CConsoleRemoteWriter : public CRemoteWriter {
public:
    void Write(const char* text) override { std::printf("%s\n", text ? text : ""); }
    void Write(const std::string& text) override { std::printf("%s\n", text.c_str()); }
};
