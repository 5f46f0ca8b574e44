// The remote clients' line writers; the interface itself lives in the core.
#pragma once

#include <cstdio>
#include <string>

#include "engine/core/RemoteWriter.h"

// Prints each line and a line feed to standard output.
class CConsoleRemoteWriter : public CRemoteWriter {
public:
    void Write(const char* text) override { std::printf("%s\n", text ? text : ""); }
    void Write(const std::string& text) override { std::printf("%s\n", text.c_str()); }
};
