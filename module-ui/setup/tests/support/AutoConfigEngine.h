#pragma once
// The automatic configuration's engine cases: a parameter manager without a
// USB area holding every key the search reads or writes (enumerations of 32
// values, so that no value of the tables is refused), the results it judges,
// and the objects set a sheet is built over. Every write is recorded by
// name, in order, while values differ from the ones in force; every
// executed transaction is counted.
#include "engine/core/Auto.h"
#include "engine/core/ErrorLogger.h"
#include "engine/core/Executable.h"
#include "engine/core/ParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/core/Rule.h"
#include "engine/core/WriteTransaction.h"
#include "engine/measure/Result.h"
#include "engine/measure/ResultManager.h"
#include "module-ui/setup/AutoConfigObjects.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace acfgtest {

constexpr int32_t kEnumValues = 32;

class CEngine {
public:
    explicit CEngine(bool withTwins = true)
    {
        for (int i = 0; i < autoconfig::PARAM_COUNT; ++i) {
            const autoconfig::SParamRow& row = autoconfig::kParams[i];
            if (!withTwins && !row.needed)
                continue;
            CParameter* p = row.isBool
                                ? static_cast<CParameter*>(new CBoolParameter(&m_manager, row.key, nullptr, false))
                                : new CEnumParameter(&m_manager, kEnumValues, row.key, nullptr, nullptr, 0);
            m_params.emplace_back(p);
            objects.param[i] = p;
            m_autos.emplace_back(new CTrace(this, p, row.name));
        }
#define ACFG_PARAM(Id, Class, Entry, Key, Twin, Need, Level)
#define ACFG_RESULT(Id, Class, Entry, Key) objects.Id = make(static_cast<Class*>(nullptr), Key);
#include "module-ui/setup/AutoConfigObjects.def"
#undef ACFG_PARAM
#undef ACFG_RESULT
        for (auto& p : m_params)
            p->Register(&m_counter);
    }
    ~CEngine()
    {
        for (auto& p : m_params)
            p->Unregister(&m_counter);
        m_autos.clear();
        m_rules.clear();
    }

    CEnumParameter* Enum(autoconfig::EParam id)
    {
        return static_cast<CEnumParameter*>(objects.param[id]);
    }
    CBoolParameter* Bool(autoconfig::EParam id)
    {
        return static_cast<CBoolParameter*>(objects.param[id]);
    }
    int32_t Value(autoconfig::EParam id) const
    {
        return objects.read(id, 0);
    }
    // Sets values as a committed transaction would (not recorded).
    void Set(const std::vector<std::pair<autoconfig::EParam, int32_t>>& values)
    {
        m_bTracing = false;
        {
            CWriteTransaction t(&m_manager, 0);
            for (const auto& v : values) {
                if (!objects.param[v.first])
                    continue;
                if (autoconfig::kParams[v.first].isBool)
                    Bool(v.first)->Write(v.second != 0, 0);
                else
                    Enum(v.first)->Write(v.second, 0);
            }
            t.Commit();
        }
        m_bTracing = true;
        m_nExecuted = 0;
    }
    // Every enumeration to a value no state writes, every bool to `flag`.
    void SetAllUnlike(bool flag)
    {
        std::vector<std::pair<autoconfig::EParam, int32_t>> all;
        for (int i = 0; i < autoconfig::PARAM_COUNT; ++i)
            all.emplace_back(static_cast<autoconfig::EParam>(i),
                             autoconfig::kParams[i].isBool ? (flag ? 1 : 0) : kEnumValues - 1);
        Set(all);
    }
    // A rule that refuses one pending value of a parameter.
    void Refuse(autoconfig::EParam id, int32_t value, const char* message)
    {
        m_rules.emplace_back(new CRefuse(objects.param[id], autoconfig::kParams[id].isBool, value, message));
    }
    void SetResult(CBoolResult* r, bool value)
    {
        r->Write(value, 0);
        r->Validate(0);
    }
    void SetOffset(CFloatResult* r, float value)
    {
        r->Write(value, 0);
        r->Validate(0);
    }
    // Every alarm clear, offsets far out, overhead zero.
    void ClearResults()
    {
#define ACFG_PARAM(Id, Class, Entry, Key, Twin, Need, Level)
#define ACFG_RESULT(Id, Class, Entry, Key) reset(objects.Id);
#include "module-ui/setup/AutoConfigObjects.def"
#undef ACFG_PARAM
#undef ACFG_RESULT
    }

    autoconfig::SObjects objects;
    std::vector<std::string> written;  // row names, in write order
    int Executed() const
    {
        return m_nExecuted;
    }
    CErrorLogger& Logger()
    {
        return m_logger;
    }
    CParamManager& Manager()
    {
        return m_manager;
    }

private:
    class CTrace : public CAuto {
    public:
        CTrace(CEngine* engine, CParameter* input, const char* name)
            : CAuto(&m_output), m_output(nullptr, nullptr, nullptr, false), m_pEngine(engine), m_pInput(input),
              m_pName(name)
        {
            m_pInput->Register(this);
        }
        ~CTrace() override { m_pInput->Unregister(this); }
        void Calculate(uint8_t) override
        {
            if (m_pEngine->m_bTracing)
                m_pEngine->written.push_back(m_pName);
        }

    private:
        CBoolParameter m_output;
        CEngine* m_pEngine;
        CParameter* m_pInput;
        const char* m_pName;
    };
    class CCounter : public CExecutable {
    public:
        explicit CCounter(int* count) : m_pCount(count) {}
        bool Execute() override
        {
            ++*m_pCount;
            return true;
        }

    private:
        int* m_pCount;
    };
    class CRefuse : public CRule {
    public:
        CRefuse(CParameter* p, bool isBool, int32_t value, const char* message)
            : CRule(message), m_pParam(p), m_bBool(isBool), m_nValue(value)
        {
            m_pParam->Register(this);
        }
        ~CRefuse() override { m_pParam->Unregister(this); }
        bool Vote(uint8_t group) override
        {
            const int32_t pending = m_bBool ? static_cast<CBoolParameter*>(m_pParam)->ReadNew(group)
                                            : static_cast<CEnumParameter*>(m_pParam)->ReadNew(group);
            return pending != m_nValue;
        }

    private:
        CParameter* m_pParam;
        bool m_bBool;
        int32_t m_nValue;
    };

    template <class TResult>
    TResult* keep(TResult* r)
    {
        m_resultObjs.emplace_back(r);
        return r;
    }
    CBoolResult* make(CBoolResult*, const char* key)
    {
        return keep(new CBoolResult(&m_results, key, false));
    }
    CFloatResult* make(CFloatResult*, const char* key)
    {
        return keep(new CFloatResult(&m_results, key, false));
    }
    // One STM-1's section overhead.
    CUint8ArrayResult* make(CUint8ArrayResult*, const char* key)
    {
        return keep(new CUint8ArrayResult(&m_results, key, 81, false));
    }
    void reset(CBoolResult* r)
    {
        SetResult(r, false);
    }
    void reset(CFloatResult* r)
    {
        SetOffset(r, 1000.0f);
    }
    void reset(CUint8ArrayResult* r)
    {
        for (uint32_t i = 0; i < r->getSize(0); ++i)
            r->Write(i, 0, 0);
        r->Validate(0);
    }

    CErrorLogger m_logger;
    CParamManager m_manager{nullptr, &m_logger};
    CResultManager m_results;
    std::vector<std::unique_ptr<CParameter>> m_params;
    std::vector<std::unique_ptr<CResult>> m_resultObjs;
    std::vector<std::unique_ptr<CTrace>> m_autos;
    std::vector<std::unique_ptr<CRefuse>> m_rules;
    int m_nExecuted = 0;
    CCounter m_counter{&m_nExecuted};
    bool m_bTracing = true;
};

}  // namespace acfgtest
