// The array and multi-array kinds: element storage, element writes, description.
#include <algorithm>
#include <sstream>

#include "engine/core/Parameter.h"
#include "engine/core/RemoteWriter.h"

template <typename T>
CGridParameter<T>::CGridParameter(CParamManager* manager, const char* name, CBoolParameter* valid, uint32_t rows,
                                  uint32_t columns, const T* def, T fill, bool alwaysRegister)
    : CParameter(manager, name, valid), m_nRows(rows), m_nColumns(columns), m_bAlwaysRegister(alwaysRegister)
{
    const size_t count = static_cast<size_t>(rows) * columns;
    if (def != nullptr)
        m_default.assign(def, def + count);
    else
        m_default.assign(count, fill);
    for (uint8_t g = 0; g < PARAM_GROUPS; ++g) {
        m_current[g] = m_default;
        m_new[g] = m_default;
        m_kept[g] = m_default;
    }
}

template <typename T>
void CGridParameter<T>::WriteAt(uint32_t i, T value, bool direct, uint8_t group)
{
    std::vector<T>& pending = m_new[group];
    if (i >= pending.size())
        return;  // outside the shape: nothing written, nothing marked
    if (direct)
        m_bDirectWrite[group] = true;
    const bool differs = pending[i] != value;
    pending[i] = value;
    AfterWrite(differs, m_bAlwaysRegister, group);
}

template <typename T>
void CGridParameter<T>::ReadBlock(T* buffer, uint32_t n, uint8_t group) const
{
    std::lock_guard<std::mutex> hold(m_currentLock);
    const std::vector<T>& current = m_current[group];
    const size_t count = std::min<size_t>(n, current.size());
    for (size_t i = 0; i < count; ++i)
        buffer[i] = current[i];
}

template <typename T>
void CGridParameter<T>::Commit(uint8_t group)
{
    std::lock_guard<std::mutex> hold(m_currentLock);
    m_current[group] = m_new[group];
    m_bDirectWrite[group] = false;
}

template <typename T>
void CGridParameter<T>::Recover(uint8_t group)
{
    m_new[group] = m_current[group];
    m_bDirectWrite[group] = false;
}

template <typename T>
void CGridParameter<T>::Reset(uint8_t group)
{
    std::lock_guard<std::mutex> hold(m_currentLock);
    m_current[group] = m_default;
    m_new[group] = m_default;
}

template <typename T>
void CGridParameter<T>::Restore(uint8_t group)
{
    m_new[group] = m_kept[group];
    RegisterChangeOnly(group);
}

template <typename T>
void CGridParameter<T>::Copy(CParameter* source, uint8_t group)
{
    auto* from = dynamic_cast<CGridParameter<T>*>(source);
    if (from == nullptr || from->m_nRows != m_nRows || from->m_nColumns != m_nColumns)
        return;
    m_bDirectWrite[group] = true;
    const bool differs = m_new[group] != from->m_current[group];
    m_new[group] = from->m_current[group];
    AfterWrite(differs, m_bAlwaysRegister, group);
}

template class CGridParameter<uint8_t>;
template class CGridParameter<bool>;

namespace {
template <typename P>
void DescribeArray(CRemoteWriter* writer, const char* keyword, const P& p)
{
    if (p.getName() == nullptr || writer == nullptr)
        return;
    std::ostringstream text;
    text << keyword << p.getName() << " Rows:" << p.getLen() << "\n\r"
         << "Default:";
    for (uint32_t i = 0; i < p.getLen(); ++i)
        text << +p.getDefault(i) << ",";
    writer->Write(text.str());
}

template <typename P>
void DescribeMultiArray(CRemoteWriter* writer, const char* keyword, const P& p)
{
    if (p.getName() == nullptr || writer == nullptr)
        return;
    std::ostringstream text;
    text << keyword << p.getName() << " Rows:" << p.getRows() << " Cols:" << p.getColumns() << "\n\r"
         << "Default:"
         << "\n";
    for (uint32_t r = 0; r < p.getRows(); ++r) {
        for (uint32_t c = 0; c < p.getColumns(); ++c)
            text << +p.getDefault(r, c) << ",";
        text << "\n\r";
    }
    writer->Write(text.str());
}
}  // namespace

CUint8ArrayParameter::CUint8ArrayParameter(CParamManager* manager, const char* name, CBoolParameter* valid,
                                           uint32_t len, const uint8_t* def)
    : CGridParameter<uint8_t>(manager, name, valid, len, 1, def, 0, true)
{
}

void CUint8ArrayParameter::Info(CRemoteWriter* writer) const
{
    DescribeArray(writer, "Uint8ArrayParam ", *this);
}

CUint8MultiArrayParameter::CUint8MultiArrayParameter(CParamManager* manager, const char* name, CBoolParameter* valid,
                                                     uint32_t rows, uint32_t columns, const uint8_t* def)
    : CMultiArrayParameter<uint8_t>(manager, name, valid, rows, columns, def, 0)
{
}

void CUint8MultiArrayParameter::Info(CRemoteWriter* writer) const
{
    DescribeMultiArray(writer, "Uint8MultiArrayParam ", *this);
}

CBoolArrayParameter::CBoolArrayParameter(CParamManager* manager, const char* name, CBoolParameter* valid, uint32_t len,
                                         const bool* def)
    : CGridParameter<bool>(manager, name, valid, len, 1, def, false, true)
{
}

CBoolArrayParameter::CBoolArrayParameter(CParamManager* manager, const char* name, CBoolParameter* valid, uint32_t len,
                                         bool def)
    : CGridParameter<bool>(manager, name, valid, len, 1, nullptr, def, true)
{
}

void CBoolArrayParameter::Info(CRemoteWriter* writer) const
{
    DescribeArray(writer, "BoolArrayParam ", *this);
}

CBoolMultiArrayParameter::CBoolMultiArrayParameter(CParamManager* manager, const char* name, CBoolParameter* valid,
                                                   uint32_t rows, uint32_t columns, const bool* def)
    : CMultiArrayParameter<bool>(manager, name, valid, rows, columns, def, false)
{
}

CBoolMultiArrayParameter::CBoolMultiArrayParameter(CParamManager* manager, const char* name, CBoolParameter* valid,
                                                   uint32_t rows, uint32_t columns, bool def)
    : CMultiArrayParameter<bool>(manager, name, valid, rows, columns, nullptr, def)
{
}

void CBoolMultiArrayParameter::Info(CRemoteWriter* writer) const
{
    DescribeMultiArray(writer, "BoolMultiArrayParam ", *this);
}
