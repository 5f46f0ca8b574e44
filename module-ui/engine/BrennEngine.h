// The measurement engine of the test module as one object: its constructor
// builds the managers and every measurement block for one or two instances,
// its thread brings the module hardware up once, and its destructor stops the
// engine threads and leaves the module's outputs in a safe state.
#pragma once

#include <cstdint>
#include <functional>
#include <mutex>

#include "engine/core/Thread.h"
#include "module-ui/engine/DacCalibration.h"

class CBrennEngine : public CThread {
public:
    // instances: 1, or 2 in the dual test mode. The USB server is reached on
    // the port of the resource location, or on usbServerPort. Nothing starts.
    explicit CBrennEngine(int instances);
    CBrennEngine(int instances, unsigned short usbServerPort);
    // Ends a bring-up still running first, so that nothing it writes comes
    // after the safe state; then tears the blocks down. The managers stay.
    ~CBrennEngine() override;

    // Runs InitModule once, then the bring-up notice.
    void Run(void* arg) override;
    // What the thread calls on itself once the bring-up is over, as it ends:
    // a page that shows the bring-up learns of its end without waiting for
    // its next second. Any thread; the last one set is called.
    void SetBroughtUpNotice(std::function<void()> notice);
    // The hardware bring-up, with its progress lines on standard output. A
    // stop request ends it after the step under way. Returns 0.
    virtual int InitModule();

    void SetupSpartan(int instance);
    void SetupJitter();
    // Measures instance's 256 DAC codes into its table and leaves them applied;
    // false when the measurement did not complete (see BrennCalDac).
    bool CalDac(int instance);
    // Applies instance's table to its DAC.
    void ReCalDac(int instance);

    int getInstances() const { return m_nInstances; }
    const uint16_t* getDacTable(int instance) const { return m_dacTable[instance]; }

private:
    // The measurement blocks in the system's block order, and their teardown
    // in the reverse order (BrennBlocks.cpp).
    void BuildBlocks(int instances);
    void TearDownBlocks();
    // One port's calibration step: lock, load or measure, file, unlock.
    void SetupDac(int instance);
    // Up to 400 attempts 100 ms apart; gives up early on a stop request or a dead link.
    bool LockCalibration();
    bool Stopping() const { return !ShouldRun(); }
    void SafeState(int instance);

    int m_nInstances;
    std::mutex m_noticeLock;
    std::function<void()> m_broughtUp;  // under m_noticeLock
    uint16_t m_nRemotePort;             // the line server reads it when its thread starts
    uint16_t m_dacTable[2][kDacAddresses];
};

// The program's engine object: made by ostrum's frame factory, started by the
// init page, deleted by the main frame. Null before and after.
extern CBrennEngine* engine;
