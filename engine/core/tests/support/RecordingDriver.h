// Drivers that record every Set instead of reaching a port, as text such as
// "0x03" (scalar) or "[4]=0xAC" (array index). A shared log, when given, also
// gets each entry prefixed with the driver's name, to check the order across
// drivers.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/DriverInterfaces.h"

namespace recording {
inline std::string Hex(unsigned value, int digits)
{
    char text[16];
    std::snprintf(text, sizeof(text), "0x%0*X", digits, value);
    return text;
}

struct CRecorder {
    CRecorder(const char* name, std::vector<std::string>* shared) : name(name), shared(shared) {}
    void Add(const std::string& entry)
    {
        sets.push_back(entry);
        if (shared != nullptr)
            shared->push_back(name + ":" + entry);
    }
    std::string name;
    std::vector<std::string>* shared;
    std::vector<std::string> sets;
};
}  // namespace recording

class CRecordingUint8Driver : public CAbstractUint8Driver, public recording::CRecorder {
public:
    explicit CRecordingUint8Driver(const char* name, std::vector<std::string>* shared = nullptr)
        : CRecorder(name, shared)
    {
    }
    void Set(bool value) override { Add(value ? "true" : "false"); }
    void Set(uint8_t value) override { Add(recording::Hex(value, 2)); }
};

class CRecordingUint16Driver : public CAbstractUint16Driver, public recording::CRecorder {
public:
    explicit CRecordingUint16Driver(const char* name, std::vector<std::string>* shared = nullptr)
        : CRecorder(name, shared)
    {
    }
    void Set(uint16_t value) override { Add(recording::Hex(value, 4)); }
};

class CRecordingArrayDriver : public CAbstractUint8ArrayDriver, public recording::CRecorder {
public:
    explicit CRecordingArrayDriver(const char* name, std::vector<std::string>* shared = nullptr)
        : CRecorder(name, shared)
    {
    }
    using CAbstractUint8ArrayDriver::Set;
    void Set(uint32_t index, uint8_t value) override
    {
        Add("[" + std::to_string(index) + "]=" + recording::Hex(value, 2));
    }
};
