/*
 * Holds one integer per parameter group for six integer types, all through one template. Write
 * stores the value and then marks the group valid; the stream form of Read shows the value or the
 * invalid marker, and Save writes a line of tag, name and value. The concrete classes differ in
 * their type and in the tag they pass, which is the first word of the saved and remote lines.
 */
#include <ostream>
#include <string>
#include <type_traits>

#include "engine/core/RemoteWriter.h"
#include "engine/measure/Result.h"
#include "engine/measure/ResultDisplay.h"

namespace {

// Integers as numbers, never as characters; 64-bit values keep their width.
template <typename T>
auto AsNumber(T value)
{
    // A uint8_t of 65 would otherwise stream as "A"; 16-bit values fit an int without loss.
    if constexpr (sizeof(T) < sizeof(int))
        return static_cast<int>(value);
    else
        return value;
}

}  // namespace

template <typename T>
CIntegerResult<T>::CIntegerResult(CResultManager* manager, const char* name, bool save, const char* tag)
    : CResult(manager, name, save), m_pTag(tag)
{
    for (uint8_t g = 0; g < PARAM_GROUPS; ++g)
        m_value[g].store(0);
}

template <typename T>
void CIntegerResult<T>::Write(T value, uint8_t group)
{
    // Stored before Validate, so the first write does not mark the group valid while it still
    // holds the starting 0.
    m_value[group].store(value);
    Validate(group);
}

template <typename T>
void CIntegerResult<T>::Read(std::ostream& stream, uint8_t group) const
{
    if (!IsValid(group))
        stream << kInvalidResultText;
    else
        stream << AsNumber(Read(group));
}

template <typename T>
void CIntegerResult<T>::Save(std::ostream& stream, uint8_t group) const
{
    // An invalid group writes no line, not even the marker.
    if (IsValid(group))
        stream << m_pTag << ' ' << (getName() ? getName() : "") << ' ' << AsNumber(Read(group)) << std::endl;
}

template <typename T>
void CIntegerResult<T>::Info(CRemoteWriter* writer) const
{
    if (writer != nullptr)
        writer->Write(std::string(m_pTag) + " " + (getName() ? getName() : ""));
}

// The bodies are in this source file, so a further integer type needs its own line here to link.
template class CIntegerResult<uint8_t>;
template class CIntegerResult<int8_t>;
template class CIntegerResult<int32_t>;
template class CIntegerResult<uint16_t>;
template class CIntegerResult<uint32_t>;
template class CIntegerResult<uint64_t>;

CUint8Result::CUint8Result(CResultManager* manager, const char* name, bool save)
    : CIntegerResult(manager, name, save, "Uint8Result")
{
}

CInt8Result::CInt8Result(CResultManager* manager, const char* name, bool save)
    : CIntegerResult(manager, name, save, "Int8Result")
{
}

CInt32Result::CInt32Result(CResultManager* manager, const char* name, bool save)
    : CIntegerResult(manager, name, save, "Int32Result")
{
}

CUint16Result::CUint16Result(CResultManager* manager, const char* name, bool save)
    : CIntegerResult(manager, name, save, "Uint16Result")
{
}

CUint32Result::CUint32Result(CResultManager* manager, const char* name, bool save)
    : CIntegerResult(manager, name, save, "Uint32Result")
{
}

CUint64Result::CUint64Result(CResultManager* manager, const char* name, bool save)
    : CIntegerResult(manager, name, save, "Uint64Result")
{
}
