// Write rules and value storage of the scalar parameter kinds.
#include "engine/core/Parameter.h"

template <typename T>
CScalarParameter<T>::CScalarParameter(CParamManager* manager, const char* name, CBoolParameter* valid, T def)
    : CParameter(manager, name, valid), m_default(def)
{
    for (uint8_t g = 0; g < PARAM_GROUPS; ++g) {
        m_current[g] = def;
        m_new[g] = def;
        m_kept[g] = def;
    }
}

template <typename T>
void CScalarParameter<T>::Write(T value, uint8_t group)
{
    m_bDirectWrite[group] = true;
    WriteCalc(value, group);
}

template <typename T>
void CScalarParameter<T>::WriteCalc(T value, uint8_t group)
{
    const T previous = m_new[group];
    m_new[group] = value;
    // Written as !(a == b) so that a float NaN counts as a difference.
    AfterWrite(!(value == previous), false, group);
}

template <typename T>
void CScalarParameter<T>::Commit(uint8_t group)
{
    m_current[group] = m_new[group];
    m_bDirectWrite[group] = false;
}

template <typename T>
void CScalarParameter<T>::Recover(uint8_t group)
{
    m_new[group] = m_current[group];
    m_bDirectWrite[group] = false;
}

template <typename T>
void CScalarParameter<T>::Reset(uint8_t group)
{
    m_current[group] = m_default;
    m_new[group] = m_default;
}

template <typename T>
void CScalarParameter<T>::Restore(uint8_t group)
{
    m_new[group] = m_kept[group];
    RegisterChangeOnly(group);
}

template <typename T>
void CScalarParameter<T>::Copy(CParameter* source, uint8_t group)
{
    auto* from = dynamic_cast<CScalarParameter<T>*>(source);
    if (from == nullptr)
        return;
    Write(from->Read(group), group);
}

template class CScalarParameter<bool>;
template class CScalarParameter<int32_t>;
template class CScalarParameter<uint8_t>;
template class CScalarParameter<uint16_t>;
template class CScalarParameter<uint32_t>;
template class CScalarParameter<uint64_t>;
template class CScalarParameter<float>;
