// Cost of the write transaction: one changed parameter among many registered
// parameters and executables must cost the same whatever their number; a full
// reset walks them all.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/ErrorLogger.h"
#include "engine/core/Executable.h"
#include "engine/core/ParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/core/Rule.h"

namespace {

class CCountingExecutable : public CExecutable {
public:
    explicit CCountingExecutable(CParameter* parameter) : m_pParameter(parameter) { m_pParameter->Register(this); }
    ~CCountingExecutable() override { m_pParameter->Unregister(this); }
    bool Execute() override
    {
        ++runs;
        return true;
    }
    long runs = 0;

private:
    CParameter* m_pParameter;
};

class CBelowRule : public CRule {
public:
    CBelowRule(CUint32Parameter* parameter, uint32_t limit)
        : CRule("too large"), m_pParameter(parameter), m_nLimit(limit)
    {
        m_pParameter->Register(this);
    }
    ~CBelowRule() override { m_pParameter->Unregister(this); }
    bool Vote(uint8_t group) override { return m_pParameter->ReadNew(group) < m_nLimit; }

private:
    CUint32Parameter* m_pParameter;
    uint32_t m_nLimit;
};

// An instance with n parameters, each with an executable and a rule.
struct CInstance {
    explicit CInstance(size_t n)
    {
        names.reserve(n);
        for (size_t i = 0; i < n; ++i) {
            names.push_back("BENCH:PARAM:" + std::to_string(i));
            auto p = std::make_unique<CUint32Parameter>(&manager, names.back().c_str(), nullptr, 0, 1000000, 0);
            exes.push_back(std::make_unique<CCountingExecutable>(p.get()));
            rules.push_back(std::make_unique<CBelowRule>(p.get(), 999999));
            parameters.push_back(std::move(p));
        }
    }
    ~CInstance()
    {
        rules.clear();
        exes.clear();
        parameters.clear();
    }

    CErrorLogger logger;
    CParamManager manager{nullptr, &logger};
    std::vector<std::string> names;
    std::vector<std::unique_ptr<CUint32Parameter>> parameters;
    std::vector<std::unique_ptr<CCountingExecutable>> exes;
    std::vector<std::unique_ptr<CBelowRule>> rules;
};

void BM_OneChangedParameter(benchmark::State& state)
{
    CInstance instance(static_cast<size_t>(state.range(0)));
    CUint32Parameter* target = instance.parameters[instance.parameters.size() / 2].get();
    uint32_t value = 1;
    for (auto _ : state) {
        instance.manager.StartWrite(0);
        target->Write(value, 0);
        const bool votes = instance.manager.Vote(0);
        benchmark::DoNotOptimize(votes);
        instance.manager.Execute(0);
        value ^= 3;  // 1, 2, 1, ...: always a change
    }
    state.counters["params"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_OneChangedParameter)->Arg(1000)->Arg(4000)->Arg(16000);

void BM_FullReset(benchmark::State& state)
{
    CInstance instance(static_cast<size_t>(state.range(0)));
    for (auto _ : state)
        instance.manager.Reset(0);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FullReset)->Arg(1000)->Arg(4000)->Arg(16000);

}  // namespace
