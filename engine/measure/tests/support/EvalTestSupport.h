#pragma once
// Small doubles for the evaluation, trigger and sequence tests: one write
// transaction, bounded waits for the status-event thread, recording trigger
// clients, a counting sample and a measurement evaluation that uses it.

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/ParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/measure/Evaluation.h"
#include "engine/measure/Result.h"
#include "engine/measure/Sample.h"
#include "engine/measure/Trigger.h"

namespace measuretest {

// Bounds waits for other threads; not a speed target.
inline bool Eventually(const std::function<bool()>& condition)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// The flag bytes of a run of passes; runs join with +.
inline std::vector<uint8_t> Repeat(uint8_t flags, size_t passes)
{
    return std::vector<uint8_t>(passes, flags);
}

inline std::vector<uint8_t> operator+(std::vector<uint8_t> a, const std::vector<uint8_t>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// One write transaction of one value; false when the vote refused it.
template <typename TParameter, typename TValue>
bool Commit(TParameter* parameter, TValue value)
{
    CParamManager* manager = parameter->getManager();
    manager->StartWrite(0);
    parameter->Write(value, 0);
    if (!manager->Vote(0)) {
        manager->Recover(0);
        return false;
    }
    manager->Execute(0);
    return true;
}

// Switches a flag on and off 200 times on a thread of its own, as write
// transactions of the remote line would, ending on, while the calling thread
// runs `pass` over and over as the tick thread does.
template <typename TParameter>
void CommitWhilePassing(TParameter* flag, const std::function<void()>& pass)
{
    std::atomic<bool> done(false);
    std::thread remote([&] {
        for (int i = 0; i < 200; ++i)
            Commit(flag, i % 2 == 0);
        Commit(flag, true);
        done.store(true);
    });
    while (!done.load())
        pass();
    remote.join();
}

// Sampled on every pass while registered.
class CCountingSample : public CSample {
public:
    explicit CCountingSample(CSampleManager* manager) : CSample(manager) {}
    void Sample() override { ++m_nSampled; }
    uint32_t Sampled() const { return m_nSampled; }

private:
    uint32_t m_nSampled = 0;
};

// Records Start and Stop with the trigger's elapsed ticks at the call.
class CRecordingClient : public CTriggerClient {
public:
    explicit CRecordingClient(CTrigger* trigger) : CTriggerClient(trigger) {}
    void Start() override { m_calls.push_back("start@" + std::to_string(getElapsedTime())); }
    void Stop() override { m_calls.push_back("stop@" + std::to_string(getElapsedTime())); }
    const std::vector<std::string>& Calls() const { return m_calls; }
    void Clear() { m_calls.clear(); }

private:
    std::vector<std::string> m_calls;
};

class CRecordingStatusClient : public CTriggerStatusClient {
public:
    explicit CRecordingStatusClient(CTrigger* trigger) : CTriggerStatusClient(trigger) {}
    void Update(eTriggerState state) override
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_states.push_back(state);
    }
    std::vector<eTriggerState> States()
    {
        std::lock_guard<std::mutex> lock(m_lock);
        return m_states;
    }

private:
    std::mutex m_lock;
    std::vector<eTriggerState> m_states;
};

// A measurement evaluation in the manner of the count evaluations: it writes
// its evaluated passes into a result and keeps a sample registered while in
// the pass.
class CPassCountEval : public CMeasEvaluation {
public:
    CPassCountEval(CEvaluationManager* manager, CTrigger* trigger, CResultManager* results, const char* name,
                   CSample* sample, const CEnabling& enabling)
        : CMeasEvaluation(manager, trigger), m_result(results, name, false), m_pSample(sample)
    {
        setName("CPassCountEval");
        AttachEnabling(enabling);
    }
    ~CPassCountEval() override { DetachEnabling(); }

    bool Execute() override { return FollowEnabling(); }
    void Evaluate() override
    {
        ++m_nEvaluated;
        m_result.Write(m_result.Read(0) + 1, 0);
    }
    void Enable() override
    {
        CEvaluation::Enable();
        if (m_pSample != nullptr)
            m_pSample->Register();
    }
    void Disable() override
    {
        CEvaluation::Disable();
        if (m_pSample != nullptr)
            m_pSample->Unregister();
    }
    void InvalidateResults() override
    {
        ++m_nInvalidated;
        m_result.Invalidate(0);
    }

    uint32_t Evaluated() const { return m_nEvaluated; }
    uint32_t Invalidated() const { return m_nInvalidated; }
    uint32_t Starts() const { return m_nStarts; }
    CUint32Result& Result() { return m_result; }

protected:
    void onStart() override
    {
        ++m_nStarts;
        InvalidateResults();
        m_result.Write(0, 0);
    }

private:
    CUint32Result m_result;
    CSample* m_pSample;
    uint32_t m_nEvaluated = 0;
    uint32_t m_nInvalidated = 0;
    uint32_t m_nStarts = 0;
};

}  // namespace measuretest
