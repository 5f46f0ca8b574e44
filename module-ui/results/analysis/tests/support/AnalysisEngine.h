#pragma once
// The analysis and graph tabs on the real engine (every block, the USB
// server stand-in), set over the remote port, with the frame's event store
// of port 0 filled from the engine's log as the module frame fills it.

#include "engine/blocks/kit/tests/support/BlockEngine.h"
#include "module-ui/results/analysis/tests/support/AnalysisTest.h"

#include <memory>
#include <string>

namespace analysistest {

class AnalysisOnTheEngine : public fwtest::FrameworkTest {
protected:
    void SetUp() override;
    void TearDown() override;
    void pump() { kit_test_pump(); }
    void tick();
    // Whether the remote line was taken.
    static bool Line(const char* line);
    // A stand-in control line; "ok" when taken.
    std::string Control(const std::string& line);
    // The 2 Mbit/s input's level detector: a real line's level.
    void Level();
    void Start();
    void Stop();
    // The engine's waiting events into the store, as the frame does each second.
    void Pull();

    std::unique_ptr<blocktest::CBlockEngine> m_engine;
    std::unique_ptr<CEventStore> m_store;
    qvfb::test::CTempDir m_dir;
    fwtest::CTestFrame* m_frame = nullptr;
};

}  // namespace analysistest
