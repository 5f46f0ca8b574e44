// Results: the named measured values of a measurement instance. Each result
// registers itself by name with its CResultManager; evaluations write it on the
// tick thread, the user interface, the remote interface and the results text
// read it without a lock. Every value, flag and array element is stored and
// read whole (atomics), so a reader never sees half of a 64-bit value on the
// 32-bit target. The float list is guarded by its own mutex.
#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <iosfwd>
#include <memory>

#include "engine/core/ParamGroup.h"
#include "engine/core/Thread.h"

class CResultManager;
class CRemoteWriter;
class CEnumConverter;

class CResult {
public:
    // Unregisters the name from the manager.
    virtual ~CResult();
    CResult(const CResult&) = delete;
    CResult& operator=(const CResult&) = delete;

    virtual void Invalidate(uint8_t group);
    // Display form, as the remote line answers it: "*" while invalid
    // (ResultDisplay.h).
    virtual void Read(std::ostream& stream, uint8_t group) const = 0;
    // Saved line of the results text; nothing while invalid.
    virtual void Save(std::ostream& stream, uint8_t group) const = 0;
    // One description line to the writer.
    virtual void Info(CRemoteWriter* writer) const = 0;
    // Only history results react.
    virtual void ClearHistory(uint8_t group);

    const char* getName() const { return m_pName; }
    bool IsValid(uint8_t group) const { return m_bValid[group].load(std::memory_order_acquire); }
    void Validate(uint8_t group) { m_bValid[group].store(true, std::memory_order_release); }
    bool ShouldSave() const { return m_bSave; }
    void WriteSuppressed(bool suppressed, uint8_t group) { m_bSuppressed[group].store(suppressed); }
    bool ReadSuppressed(uint8_t group) const { return m_bSuppressed[group].load(); }

protected:
    // Registers with the manager (which may be null). The name is kept by
    // reference and must outlive the result.
    CResult(CResultManager* manager, const char* name, bool save);

private:
    std::atomic<bool> m_bValid[PARAM_GROUPS];
    std::atomic<bool> m_bSuppressed[PARAM_GROUPS];
    bool m_bSave;
    const char* m_pName;
    CResultManager* m_pManager;
};

class CBoolResult : public CResult {
public:
    CBoolResult(CResultManager* manager, const char* name, bool save);
    bool Read(uint8_t group) const { return m_bValue[group].load(); }
    void Write(bool value, uint8_t group);
    using CResult::Read;
    void Read(std::ostream& stream, uint8_t group) const override;
    void Save(std::ostream& stream, uint8_t group) const override;
    void Info(CRemoteWriter* writer) const override;

private:
    std::atomic<bool> m_bValue[PARAM_GROUPS];
};

// An alarm's history flag: never saved; cleared by ClearHistory.
class CHistoryBoolResult : public CBoolResult {
public:
    CHistoryBoolResult(CResultManager* manager, const char* name);
    void ClearHistory(uint8_t group) override;
};

// The integer kinds share one template; T is the value type, the tag names
// the saved line.
template <typename T>
class CIntegerResult : public CResult {
public:
    T Read(uint8_t group) const { return m_value[group].load(); }
    void Write(T value, uint8_t group);
    using CResult::Read;
    void Read(std::ostream& stream, uint8_t group) const override;
    void Save(std::ostream& stream, uint8_t group) const override;
    void Info(CRemoteWriter* writer) const override;

protected:
    CIntegerResult(CResultManager* manager, const char* name, bool save, const char* tag);

private:
    std::atomic<T> m_value[PARAM_GROUPS];
    const char* m_pTag;
};

extern template class CIntegerResult<uint8_t>;
extern template class CIntegerResult<int8_t>;
extern template class CIntegerResult<int32_t>;
extern template class CIntegerResult<uint16_t>;
extern template class CIntegerResult<uint32_t>;
extern template class CIntegerResult<uint64_t>;

class CUint8Result : public CIntegerResult<uint8_t> {
public:
    CUint8Result(CResultManager* manager, const char* name, bool save);
};

class CInt8Result : public CIntegerResult<int8_t> {
public:
    CInt8Result(CResultManager* manager, const char* name, bool save);
};

class CInt32Result : public CIntegerResult<int32_t> {
public:
    CInt32Result(CResultManager* manager, const char* name, bool save);
};

class CUint16Result : public CIntegerResult<uint16_t> {
public:
    CUint16Result(CResultManager* manager, const char* name, bool save);
};

class CUint32Result : public CIntegerResult<uint32_t> {
public:
    CUint32Result(CResultManager* manager, const char* name, bool save);
};

class CUint64Result : public CIntegerResult<uint64_t> {
public:
    CUint64Result(CResultManager* manager, const char* name, bool save);
};

class CFloatResult : public CResult {
public:
    // A ratio (errored units per unit received) displays in the exponent form.
    CFloatResult(CResultManager* manager, const char* name, bool save, bool ratio = false);
    float Read(uint8_t group) const { return m_fValue[group].load(); }
    // Stores the value, clears the not-a-number flag, validates.
    void Write(float value, uint8_t group);
    // Sets the not-a-number flag; the valid flag stays as it is.
    void WriteNaN(uint8_t group) { m_bNaN[group].store(true); }
    bool IsNaN(uint8_t group) const { return m_bNaN[group].load(); }
    using CResult::Read;
    // "NA" while not a number.
    void Read(std::ostream& stream, uint8_t group) const override;
    void Save(std::ostream& stream, uint8_t group) const override;
    void Info(CRemoteWriter* writer) const override;

private:
    std::atomic<float> m_fValue[PARAM_GROUPS];
    std::atomic<bool> m_bNaN[PARAM_GROUPS];
    bool m_bRatio;
};

class CEnumResult : public CResult {
public:
    // The converter may be null (the display then shows the number).
    CEnumResult(CResultManager* manager, const char* name, const CEnumConverter* converter, bool save);
    int32_t Read(uint8_t group) const { return m_nValue[group].load(); }
    void Write(int32_t value, uint8_t group);
    using CResult::Read;
    void Read(std::ostream& stream, uint8_t group) const override;
    void Save(std::ostream& stream, uint8_t group) const override;
    void Info(CRemoteWriter* writer) const override;

private:
    std::atomic<int32_t> m_nValue[PARAM_GROUPS];
    const CEnumConverter* m_pConverter;
};

// Fixed-size arrays; the arrays (one per group) are allocated zeroed once in
// the constructor. An index at or beyond the size reads 0 and is not written.
template <typename T>
class CArrayResult : public CResult {
public:
    T Read(uint32_t index, uint8_t group) const;
    void Write(uint32_t index, T value, uint8_t group);
    uint32_t getSize(uint8_t group = 0) const;
    using CResult::Read;
    void Info(CRemoteWriter* writer) const override;

protected:
    CArrayResult(CResultManager* manager, const char* name, uint32_t count, bool save, const char* tag);
    const char* getTag() const { return m_pTag; }

private:
    uint32_t m_nCount;
    std::unique_ptr<std::atomic<T>[]> m_pArray;  // m_nCount elements per group
    const char* m_pTag;
};

extern template class CArrayResult<uint8_t>;
extern template class CArrayResult<uint32_t>;
extern template class CArrayResult<float>;

class CUint8ArrayResult : public CArrayResult<uint8_t> {
public:
    CUint8ArrayResult(CResultManager* manager, const char* name, uint32_t count, bool save);
    using CArrayResult<uint8_t>::Read;
    void Read(std::ostream& stream, uint8_t group) const override;
    void Save(std::ostream& stream, uint8_t group) const override;
};

class CUint32ArrayResult : public CArrayResult<uint32_t> {
public:
    CUint32ArrayResult(CResultManager* manager, const char* name, uint32_t count, bool save);
    using CArrayResult<uint32_t>::Read;
    void Read(std::ostream& stream, uint8_t group) const override;
    void Save(std::ostream& stream, uint8_t group) const override;
};

class CFloatArrayResult : public CArrayResult<float> {
public:
    CFloatArrayResult(CResultManager* manager, const char* name, uint32_t count, bool save);
    using CArrayResult<float>::Read;
    void Read(std::ostream& stream, uint8_t group) const override;
    void Save(std::ostream& stream, uint8_t group) const override;
};

// A bounded list of the last `capacity` floats written since the last clear.
// Indexes count from the first value written since the clear.
class CFloatListResult : public CResult {
public:
    // A capacity of 0 is taken as 1.
    CFloatListResult(CResultManager* manager, const char* name, uint32_t capacity, bool save);
    ~CFloatListResult() override;

    // Validates, drops the oldest value when full, appends.
    void Write(float value, uint8_t group);
    // The value of the index, or 0.0 outside the held range.
    float Read(uint32_t index, uint8_t group) const;
    void Clear(uint8_t group);
    // Values written since the last clear (may exceed the capacity).
    uint32_t getSize(uint8_t group) const;
    uint32_t getCapacity() const { return m_nCapacity; }

    // Empties the list, then clears the valid flag.
    void Invalidate(uint8_t group) override;
    using CResult::Read;
    void Read(std::ostream& stream, uint8_t group) const override;
    void Save(std::ostream& stream, uint8_t group) const override;
    void Info(CRemoteWriter* writer) const override;

private:
    std::deque<float> Snapshot(uint8_t group) const;

    uint32_t m_nCapacity;
    std::deque<float> m_list[PARAM_GROUPS];
    uint32_t m_nWritten[PARAM_GROUPS];
    mutable COSMutex m_mutex;
};
