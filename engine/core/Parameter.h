// The parameter model: every engine setting is a named, typed value with a
// default, a current (applied) and a new (pending) value per group. Changes go
// through the write transaction of the instance's CParamManager: writes set the
// pending value, the vote asks the rules, the manager commits or recovers.
#pragma once

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <iosfwd>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/ParamGroup.h"

class CParamManager;
class CExecutable;
class CRule;
class CAuto;
class CErrorLogger;
class CEnumConverter;
class CRemoteWriter;
class CBoolParameter;

class CParameter {
public:
    virtual ~CParameter();
    CParameter(const CParameter&) = delete;
    CParameter& operator=(const CParameter&) = delete;

    virtual bool HasChanged(uint8_t group) const = 0;
    // current <- new; clears the direct-write flag.
    virtual void Commit(uint8_t group) = 0;
    // current and new <- default; the direct-write flag is left alone.
    virtual void Reset(uint8_t group) = 0;
    // new <- current; clears the direct-write flag.
    virtual void Recover(uint8_t group) = 0;
    // kept <- current: a load keeps every value before its reset.
    virtual void Keep(uint8_t group) = 0;
    // new <- kept, registered as a change without running an auto: the kept
    // values already belonged together. How a failed load puts them back.
    virtual void Restore(uint8_t group) = 0;
    // True when the pending change may be committed. An unchanged parameter
    // always passes; otherwise the range (typed kinds) and then the rules in
    // registration order decide; the first refusal's message goes to the logger
    // (which may be null).
    virtual bool Vote(CErrorLogger* logger, uint8_t group);
    // The parameter's line of the configuration text.
    virtual void Save(std::ostream& stream, uint8_t group) const = 0;
    virtual void Save(FILE* file, uint8_t group) const = 0;
    // One description text to the writer (nothing for an unnamed parameter).
    virtual void Info(CRemoteWriter* writer) const = 0;
    // Direct write of the source's current value; a source of another kind or
    // shape is ignored.
    virtual void Copy(CParameter* source, uint8_t group) = 0;

    // Registers the parameter as changed and runs every auto registered on it.
    void Calculate(uint8_t group);

    // True without a validity parameter, else the validity parameter's current value.
    bool IsValid(uint8_t group) const;
    bool IsDirectWrite(uint8_t group) const { return m_bDirectWrite[group]; }

    // Collaborator lists, changed under the manager's registration lock.
    void Register(CExecutable* exe);
    void Register(CRule* rule);
    void Register(CAuto* autoCalc);
    void Unregister(CExecutable* exe);
    void Unregister(CRule* rule);
    void Unregister(CAuto* autoCalc);

    const char* getName() const { return m_pName; }
    CParamManager* getManager() const { return m_pManager; }
    CBoolParameter* getValidParameter() const { return m_pValid; }
    const std::vector<CExecutable*>& getExeList() const { return m_exeList; }
    // True while an executable of the parameter has taken a change that its
    // own thread (a trigger's or a sequence's tick pass) has yet to carry out.
    // Under the registration lock; any thread may ask.
    bool HasPendingChange() const;
    const std::vector<CRule*>& getRuleList() const { return m_ruleList; }
    const std::vector<CAuto*>& getAutoList() const { return m_autoList; }

protected:
    // Registers with the manager (which may be null). The name is kept by
    // reference and may be null.
    CParameter(CParamManager* manager, const char* name, CBoolParameter* valid);

    // Steps after a pending value was stored: recalculate when it differs from
    // the previous pending value or from the current value; otherwise register
    // the change when written directly (or always, with alwaysRegister).
    void AfterWrite(bool differsFromPrevious, bool alwaysRegister, uint8_t group);
    // The rules' part of the vote.
    bool VoteRules(CErrorLogger* logger, uint8_t group);
    // Hands a range refusal to the logger; the format takes the name first.
    void ReportRange(CErrorLogger* logger, const char* text) const;
    // Enters the parameter in its manager's changed set (no manager: nothing).
    void RegisterChangeOnly(uint8_t group);
    const char* NameOrUnknown() const { return m_pName ? m_pName : "Unknown"; }

    bool m_bDirectWrite[PARAM_GROUPS];
    CParamManager* m_pManager;
    CBoolParameter* m_pValid;
    std::vector<CExecutable*> m_exeList;
    std::vector<CRule*> m_ruleList;
    std::vector<CAuto*> m_autoList;
    const char* m_pName;

private:
    friend class CParamManager;
    // HasPendingChange with the registration lock already held.
    bool PendingChangeHeld() const;

    bool m_bInChangedSet[PARAM_GROUPS];  // member of the manager's changed set
};

// Value storage and the write rules shared by the scalar kinds.
template <typename T>
class CScalarParameter : public CParameter {
public:
    T Read(uint8_t group) const { return m_current[group].load(std::memory_order_relaxed); }
    T ReadNew(uint8_t group) const { return m_new[group]; }
    T getDefault() const { return m_default; }

    // Direct write: marks the parameter written directly, then WriteCalc.
    void Write(T value, uint8_t group);
    // Calculated write (used by autos).
    void WriteCalc(T value, uint8_t group);

    // An unordered comparison (a float NaN) counts as a change.
    bool HasChanged(uint8_t group) const override { return !(m_new[group] == m_current[group]); }
    void Commit(uint8_t group) override;
    void Recover(uint8_t group) override;
    void Reset(uint8_t group) override;
    void Keep(uint8_t group) override { m_kept[group] = m_current[group]; }
    void Restore(uint8_t group) override;
    void Copy(CParameter* source, uint8_t group) override;

protected:
    CScalarParameter(CParamManager* manager, const char* name, CBoolParameter* valid, T def);

    T m_default;
    // Read by the tick, status-event, remote and UI threads while a
    // transaction commits on another.
    std::atomic<T> m_current[PARAM_GROUPS];
    T m_new[PARAM_GROUPS];
    T m_kept[PARAM_GROUPS];
};

extern template class CScalarParameter<bool>;
extern template class CScalarParameter<int32_t>;
extern template class CScalarParameter<uint8_t>;
extern template class CScalarParameter<uint16_t>;
extern template class CScalarParameter<uint32_t>;
extern template class CScalarParameter<uint64_t>;
extern template class CScalarParameter<float>;

class CBoolParameter : public CScalarParameter<bool> {
public:
    CBoolParameter(CParamManager* manager, const char* name, CBoolParameter* valid, bool def);

    void Save(std::ostream& stream, uint8_t group) const override;
    void Save(FILE* file, uint8_t group) const override;
    void Info(CRemoteWriter* writer) const override;
};

// A bool whose configuration line always carries the marker "I".
class CInvisibleBoolParameter : public CBoolParameter {
public:
    CInvisibleBoolParameter(CParamManager* manager, const char* name, CBoolParameter* valid, bool def);

    void Save(std::ostream& stream, uint8_t group) const override;
    void Save(FILE* file, uint8_t group) const override;
};

// Value index 0 .. count-1; a value below 0 or at/above the count is refused by the vote.
class CEnumParameter : public CScalarParameter<int32_t> {
public:
    CEnumParameter(CParamManager* manager, int32_t count, const char* name, CBoolParameter* valid,
                   CEnumConverter* converter, int32_t def);

    int32_t getNumberOfEnums() const { return m_nCount; }
    CEnumConverter* getConverter() const { return m_pConverter; }
    // The converter's name of the current value; null without a converter or
    // outside its table.
    const char* getValueString(uint8_t group) const;

    bool Vote(CErrorLogger* logger, uint8_t group) override;
    void Save(std::ostream& stream, uint8_t group) const override;
    void Save(FILE* file, uint8_t group) const override;
    void Info(CRemoteWriter* writer) const override;

private:
    int32_t m_nCount;
    CEnumConverter* m_pConverter;
};

// The numeric kinds: refused by the vote when new < getMin or new > getMax
// (written as two "outside" tests, so that a float NaN passes). One template;
// the named kinds below only give their value type and configuration keyword.
template <typename T>
class CNumberParameter : public CScalarParameter<T> {
public:
    virtual T getMin(uint8_t group) const;
    virtual T getMax(uint8_t group) const;
    const char* getKeyword() const { return m_pKeyword; }

    bool Vote(CErrorLogger* logger, uint8_t group) override;
    void Save(std::ostream& stream, uint8_t group) const override;
    void Save(FILE* file, uint8_t group) const override;
    void Info(CRemoteWriter* writer) const override;

protected:
    // keyword: the kind's word in the configuration text and the description.
    CNumberParameter(CParamManager* manager, const char* name, CBoolParameter* valid, T def, T max, T min,
                     const char* keyword);

    T m_max;
    T m_min;

private:
    const char* m_pKeyword;
};

extern template class CNumberParameter<uint8_t>;
extern template class CNumberParameter<uint16_t>;
extern template class CNumberParameter<uint32_t>;
extern template class CNumberParameter<uint64_t>;
extern template class CNumberParameter<float>;

class CUint8Parameter : public CNumberParameter<uint8_t> {
public:
    CUint8Parameter(CParamManager* manager, const char* name, CBoolParameter* valid, uint8_t def, uint8_t max,
                    uint8_t min)
        : CNumberParameter(manager, name, valid, def, max, min, "Uint8Param")
    {
    }
};

class CUint16Parameter : public CNumberParameter<uint16_t> {
public:
    CUint16Parameter(CParamManager* manager, const char* name, CBoolParameter* valid, uint16_t def, uint16_t max,
                     uint16_t min)
        : CNumberParameter(manager, name, valid, def, max, min, "Uint16Param")
    {
    }
};

class CUint32Parameter : public CNumberParameter<uint32_t> {
public:
    CUint32Parameter(CParamManager* manager, const char* name, CBoolParameter* valid, uint32_t def, uint32_t max,
                     uint32_t min)
        : CNumberParameter(manager, name, valid, def, max, min, "Uint32Param")
    {
    }
};

class CUint64Parameter : public CNumberParameter<uint64_t> {
public:
    CUint64Parameter(CParamManager* manager, const char* name, CBoolParameter* valid, uint64_t def, uint64_t max,
                     uint64_t min)
        : CNumberParameter(manager, name, valid, def, max, min, "Uint64Param")
    {
    }
};

class CFloatParameter : public CNumberParameter<float> {
public:
    CFloatParameter(CParamManager* manager, const char* name, CBoolParameter* valid, float def, float max, float min)
        : CNumberParameter(manager, name, valid, def, max, min, "FloatParam")
    {
    }
};

// Text value. The default is held by reference; current and new are private copies.
class CStringParameter : public CParameter {
public:
    CStringParameter(CParamManager* manager, const char* name, CBoolParameter* valid, const char* def);

    // The returned texts stay valid until the next write, commit, recover or reset.
    const char* Read(uint8_t group) const { return m_current[group].c_str(); }
    const char* ReadNew(uint8_t group) const { return m_new[group].c_str(); }
    const char* getDefault() const { return m_pDefault; }

    // A null text is taken as the empty text.
    void Write(const char* value, uint8_t group);
    void WriteCalc(const char* value, uint8_t group);

    bool HasChanged(uint8_t group) const override { return m_new[group] != m_current[group]; }
    void Commit(uint8_t group) override;
    void Recover(uint8_t group) override;
    void Reset(uint8_t group) override;
    void Keep(uint8_t group) override { m_kept[group] = m_current[group]; }
    void Restore(uint8_t group) override;
    void Copy(CParameter* source, uint8_t group) override;
    void Save(std::ostream& stream, uint8_t group) const override;
    void Save(FILE* file, uint8_t group) const override;
    void Info(CRemoteWriter* writer) const override;

private:
    const char* m_pDefault;
    std::string m_current[PARAM_GROUPS];
    std::string m_new[PARAM_GROUPS];
    std::string m_kept[PARAM_GROUPS];
};

// Element storage shared by the array kinds: rows x columns, row after row
// (a one-dimensional array is one column). Element positions outside the shape
// read as 0/false and are not written.
template <typename T>
class CGridParameter : public CParameter {
public:
    bool HasChanged(uint8_t group) const override { return m_new[group] != m_current[group]; }
    void Commit(uint8_t group) override;
    void Recover(uint8_t group) override;
    void Reset(uint8_t group) override;
    void Keep(uint8_t group) override { m_kept[group] = m_current[group]; }
    void Restore(uint8_t group) override;
    void Copy(CParameter* source, uint8_t group) override;

    uint32_t getElementCount() const { return m_nRows * m_nColumns; }
    // True when any current element differs from its default.
    bool DiffersFromDefault(uint8_t group) const { return m_current[group] != m_default; }

protected:
    // def may be null: every element is then fill.
    CGridParameter(CParamManager* manager, const char* name, CBoolParameter* valid, uint32_t rows, uint32_t columns,
                   const T* def, T fill, bool alwaysRegister);

    T ReadAt(uint32_t i, uint8_t group) const
    {
        std::lock_guard<std::mutex> hold(m_currentLock);
        return i < m_current[group].size() ? T(m_current[group][i]) : T();
    }
    T ReadNewAt(uint32_t i, uint8_t group) const { return i < m_new[group].size() ? T(m_new[group][i]) : T(); }
    T DefaultAt(uint32_t i) const { return i < m_default.size() ? T(m_default[i]) : T(); }
    void WriteAt(uint32_t i, T value, bool direct, uint8_t group);
    void ReadBlock(T* buffer, uint32_t n, uint8_t group) const;

    uint32_t m_nRows;
    uint32_t m_nColumns;
    std::vector<T> m_default;
    std::vector<T> m_current[PARAM_GROUPS];
    std::vector<T> m_new[PARAM_GROUPS];
    std::vector<T> m_kept[PARAM_GROUPS];
    // Held while the current elements change or are read: executables run
    // directly from injection threads read them while a transaction commits.
    mutable std::mutex m_currentLock;

private:
    bool m_bAlwaysRegister;  // the one-dimensional kinds register even an unchanged write
};

extern template class CGridParameter<uint8_t>;
extern template class CGridParameter<bool>;

class CUint8ArrayParameter : public CGridParameter<uint8_t> {
public:
    // def may be null (all 0).
    CUint8ArrayParameter(CParamManager* manager, const char* name, CBoolParameter* valid, uint32_t len,
                         const uint8_t* def = nullptr);

    uint8_t Read(uint32_t index, uint8_t group) const { return ReadAt(index, group); }
    uint8_t ReadNew(uint32_t index, uint8_t group) const { return ReadNewAt(index, group); }
    uint8_t getDefault(uint32_t index) const { return DefaultAt(index); }
    // Copies the first n current elements (at most the length) into buffer.
    void Read(uint8_t* buffer, uint32_t n, uint8_t group) const { ReadBlock(buffer, n, group); }
    void Write(uint32_t index, uint8_t value, uint8_t group) { WriteAt(index, value, true, group); }
    void WriteCalc(uint32_t index, uint8_t value, uint8_t group) { WriteAt(index, value, false, group); }
    uint32_t getLen() const { return m_nRows; }

    void Save(std::ostream& stream, uint8_t group) const override;
    void Save(FILE* file, uint8_t group) const override;
    void Info(CRemoteWriter* writer) const override;
};

// The row and column access of the multi-array kinds: element (row, column)
// is element row * columns + column of the grid, and a position outside the
// shape reads as 0/false and is not written. An unchanged write is not
// registered, unlike with the one-dimensional kinds.
template <typename T>
class CMultiArrayParameter : public CGridParameter<T> {
public:
    T Read(uint32_t row, uint32_t column, uint8_t group) const { return this->ReadAt(Pos(row, column), group); }
    T ReadNew(uint32_t row, uint32_t column, uint8_t group) const { return this->ReadNewAt(Pos(row, column), group); }
    T getDefault(uint32_t row, uint32_t column) const { return this->DefaultAt(Pos(row, column)); }
    void Write(uint32_t row, uint32_t column, T value, uint8_t group)
    {
        this->WriteAt(Pos(row, column), value, true, group);
    }
    void WriteCalc(uint32_t row, uint32_t column, T value, uint8_t group)
    {
        this->WriteAt(Pos(row, column), value, false, group);
    }
    uint32_t getRows() const { return this->m_nRows; }
    uint32_t getColumns() const { return this->m_nColumns; }

protected:
    // def may be null: every element is then fill.
    CMultiArrayParameter(CParamManager* manager, const char* name, CBoolParameter* valid, uint32_t rows,
                         uint32_t columns, const T* def, T fill)
        : CGridParameter<T>(manager, name, valid, rows, columns, def, fill, false)
    {
    }

private:
    uint32_t Pos(uint32_t row, uint32_t column) const
    {
        return row < this->m_nRows && column < this->m_nColumns ? row * this->m_nColumns + column : UINT32_MAX;
    }
};

class CUint8MultiArrayParameter : public CMultiArrayParameter<uint8_t> {
public:
    CUint8MultiArrayParameter(CParamManager* manager, const char* name, CBoolParameter* valid, uint32_t rows,
                              uint32_t columns, const uint8_t* def = nullptr);

    void Save(std::ostream& stream, uint8_t group) const override;
    void Save(FILE* file, uint8_t group) const override;
    void Info(CRemoteWriter* writer) const override;
};

class CBoolArrayParameter : public CGridParameter<bool> {
public:
    // def may be null (all false).
    CBoolArrayParameter(CParamManager* manager, const char* name, CBoolParameter* valid, uint32_t len,
                        const bool* def = nullptr);
    CBoolArrayParameter(CParamManager* manager, const char* name, CBoolParameter* valid, uint32_t len, bool def);

    bool Read(uint32_t index, uint8_t group) const { return ReadAt(index, group); }
    bool ReadNew(uint32_t index, uint8_t group) const { return ReadNewAt(index, group); }
    bool getDefault(uint32_t index) const { return DefaultAt(index); }
    void Read(bool* buffer, uint32_t n, uint8_t group) const { ReadBlock(buffer, n, group); }
    void Write(uint32_t index, bool value, uint8_t group) { WriteAt(index, value, true, group); }
    void WriteCalc(uint32_t index, bool value, uint8_t group) { WriteAt(index, value, false, group); }
    uint32_t getLen() const { return m_nRows; }

    void Save(std::ostream& stream, uint8_t group) const override;
    void Save(FILE* file, uint8_t group) const override;
    void Info(CRemoteWriter* writer) const override;
};

class CBoolMultiArrayParameter : public CMultiArrayParameter<bool> {
public:
    CBoolMultiArrayParameter(CParamManager* manager, const char* name, CBoolParameter* valid, uint32_t rows,
                             uint32_t columns, const bool* def = nullptr);
    CBoolMultiArrayParameter(CParamManager* manager, const char* name, CBoolParameter* valid, uint32_t rows,
                             uint32_t columns, bool def);

    void Save(std::ostream& stream, uint8_t group) const override;
    void Save(FILE* file, uint8_t group) const override;
    void Info(CRemoteWriter* writer) const override;
};

// Limited kinds: a limit given as a parameter is that parameter's pending value,
// so a limit and the value it limits may change in the same transaction.
class CFloatLimitedParameter : public CFloatParameter {
public:
    // Without a parameter the limit is the largest finite float (or its negative).
    CFloatLimitedParameter(CParamManager* manager, const char* name, CBoolParameter* valid, float def,
                           CFloatParameter* maxParam, CFloatParameter* minParam);

    float getMin(uint8_t group) const override;
    float getMax(uint8_t group) const override;

private:
    CFloatParameter* m_pMax;
    CFloatParameter* m_pMin;
};

class CUint8LimitedParameter : public CUint8Parameter {
public:
    // Maximum from a parameter (255 without one), fixed minimum.
    CUint8LimitedParameter(CParamManager* manager, const char* name, CBoolParameter* valid, uint8_t def,
                           CUint8Parameter* maxParam, uint8_t min);
    // Both limits from parameters (255 and 0 without them).
    CUint8LimitedParameter(CParamManager* manager, const char* name, CBoolParameter* valid, uint8_t def,
                           CUint8Parameter* maxParam, CUint8Parameter* minParam);

    uint8_t getMin(uint8_t group) const override;
    uint8_t getMax(uint8_t group) const override;

private:
    CUint8Parameter* m_pMax;
    CUint8Parameter* m_pMin;
};

class CUint32LimitedParameter : public CUint32Parameter {
public:
    // Without a parameter the limits are 4294967295 and 0.
    CUint32LimitedParameter(CParamManager* manager, const char* name, CBoolParameter* valid, uint32_t def,
                            CUint32Parameter* maxParam, CUint32Parameter* minParam);

    uint32_t getMin(uint8_t group) const override;
    uint32_t getMax(uint8_t group) const override;

private:
    CUint32Parameter* m_pMax;
    CUint32Parameter* m_pMin;
};
