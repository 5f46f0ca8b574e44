/*
 * Stores fixed-length arrays of atomic elements, one block per parameter group, and turns them
 * into text for display and saving. Write stores an element and then marks the group valid; the
 * stream forms of Read and Save check that mark first and fetch elements one at a time through the
 * indexed Read. Elements are atomic singly, not as a set, so text made during writes can mix old
 * and new values. An invalid group shows as a marker in the display form and leaves no line in the
 * saved form.
 */
#include <ostream>
#include <string>

#include "engine/core/RemoteWriter.h"
#include "engine/measure/Result.h"
#include "engine/measure/ResultDisplay.h"
#include "engine/measure/ResultFloatText.h"

namespace {

const char* NameText(const CResult& result)
{
    return result.getName() ? result.getName() : "";
}

}  // namespace

template <typename T>
CArrayResult<T>::CArrayResult(CResultManager* manager, const char* name, uint32_t count, bool save, const char* tag)
    : CResult(manager, name, save), m_nCount(count),
      m_pArray(new std::atomic<T>[static_cast<size_t>(count) * PARAM_GROUPS]()), m_pTag(tag)
{
}

template <typename T>
T CArrayResult<T>::Read(uint32_t index, uint8_t group) const
{
    // An index past the end reads as zero, the same as an element not yet written.
    if (index >= m_nCount)
        return T();
    // Groups lie one after another: with a count of 10, element 3 of group 2 is at 2 * 10 + 3 =
    // 23. The group is not range-checked, so callers must keep it below PARAM_GROUPS.
    return m_pArray[static_cast<size_t>(group) * m_nCount + index].load();
}

template <typename T>
void CArrayResult<T>::Write(uint32_t index, T value, uint8_t group)
{
    // An index out of range leaves the group's validity as it was, since Validate is not reached.
    if (index >= m_nCount)
        return;
    m_pArray[static_cast<size_t>(group) * m_nCount + index].store(value);
    Validate(group);
}

template <typename T>
uint32_t CArrayResult<T>::getSize(uint8_t) const
{
    return m_nCount;
}

template <typename T>
void CArrayResult<T>::Info(CRemoteWriter* writer) const
{
    if (writer != nullptr)
        writer->Write(std::string(m_pTag) + " " + NameText(*this) + " Size:" + std::to_string(m_nCount));
}

// The template bodies are in this source file, so a new element type needs a line here before
// other sources can link against it.
template class CArrayResult<uint8_t>;
template class CArrayResult<uint32_t>;
template class CArrayResult<float>;

// Bytes.

CUint8ArrayResult::CUint8ArrayResult(CResultManager* manager, const char* name, uint32_t count, bool save)
    : CArrayResult(manager, name, count, save, "Uint8ArrayResult")
{
}

void CUint8ArrayResult::Read(std::ostream& stream, uint8_t group) const
{
    if (!IsValid(group)) {
        stream << kInvalidResultText;
        return;
    }
    // Signed in the display form (200 shows as -56); the saved line is unsigned.
    for (uint32_t i = 0; i < getSize(group); ++i)
        stream << (i ? "," : "") << static_cast<int>(static_cast<int8_t>(Read(i, group)));
}

void CUint8ArrayResult::Save(std::ostream& stream, uint8_t group) const
{
    if (!IsValid(group))
        return;
    stream << getTag() << ' ' << NameText(*this) << ' ' << getSize(group);
    // The comma comes before each value, the first included: 1 and 200 give "Uint8ArrayResult NAME
    // 2,1,200".
    for (uint32_t i = 0; i < getSize(group); ++i)
        stream << ',' << static_cast<unsigned>(Read(i, group));
    stream << std::endl;
}

// 32-bit words: written as signed numbers, loading restores the same bits.

CUint32ArrayResult::CUint32ArrayResult(CResultManager* manager, const char* name, uint32_t count, bool save)
    : CArrayResult(manager, name, count, save, "Uint32ArrayResult")
{
}

void CUint32ArrayResult::Read(std::ostream& stream, uint8_t group) const
{
    if (!IsValid(group)) {
        stream << kInvalidResultText;
        return;
    }
    // The cast turns 4294967295 into -1, here and in Save.
    for (uint32_t i = 0; i < getSize(group); ++i)
        stream << (i ? "," : "") << static_cast<int32_t>(Read(i, group));
}

void CUint32ArrayResult::Save(std::ostream& stream, uint8_t group) const
{
    if (!IsValid(group))
        return;
    stream << getTag() << ' ' << NameText(*this) << ' ' << getSize(group);
    for (uint32_t i = 0; i < getSize(group); ++i)
        stream << ',' << static_cast<int32_t>(Read(i, group));
    stream << std::endl;
}

// Floats.

CFloatArrayResult::CFloatArrayResult(CResultManager* manager, const char* name, uint32_t count, bool save)
    : CArrayResult(manager, name, count, save, "FloatArrayResult")
{
}

void CFloatArrayResult::Read(std::ostream& stream, uint8_t group) const
{
    if (!IsValid(group)) {
        stream << kInvalidResultText;
        return;
    }
    const uint32_t count = getSize(group);
    // The comma follows each element but the last: 1, Max, 3 gives "1 , Max , 3", while a lone 1
    // gives " 1" with a leading space.
    for (uint32_t i = 0; i < count; ++i) {
        const float value = Read(i, group);
        const bool last = i + 1 == count;
        if (value == RESULT_MAX_FLOAT)
            stream << (last ? " Max" : " Max ,");
        else if (last)
            stream << ' ' << value;
        else
            stream << value << " ,";
    }
}

void CFloatArrayResult::Save(std::ostream& stream, uint8_t group) const
{
    if (!IsValid(group))
        return;
    stream << getTag() << ' ' << NameText(*this) << ' ' << getSize(group);
    for (uint32_t i = 0; i < getSize(group); ++i) {
        const float value = Read(i, group);
        if (value == RESULT_MAX_FLOAT)
            stream << " , Max";
        else
            stream << " , " << FormatResultFloat(value);
    }
    stream << std::endl;
}
