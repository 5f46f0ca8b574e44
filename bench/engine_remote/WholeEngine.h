// The engine as feldan builds it, without its line server: the single-port
// engine with every block built and reset, the USB server stand-in in-process
// with its clock frozen (no tick pass runs) and a module directory of its
// own; all undone at the end. A benchmark checks Ready before it measures.
#pragma once

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/blocks/BlockList.h"
#include "platform/usb-server/UsbServer.h"

class CWholeEngine {
public:
    CWholeEngine();
    ~CWholeEngine();
    CWholeEngine(const CWholeEngine&) = delete;
    CWholeEngine& operator=(const CWholeEngine&) = delete;

    // False, and the benchmark skipped with the first failure's reason, when
    // the engine or a step of the benchmark's own setup failed.
    bool Ready(benchmark::State& state) const;
    bool Built() const { return m_bBuilt; }
    void Fail(const char* why)
    {
        if (m_error.empty())
            m_error = why;
    }

private:
    usbsim::CUsbServer m_server;
    int m_savedTestMode;
    std::vector<SBlock> m_blocks;
    bool m_bBuilt = false;
    std::string m_directory;
    std::string m_error;
};
