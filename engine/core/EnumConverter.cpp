/*
 * Looks up names in a borrowed table; with a count of 3, values 0 to 2 are looked up, while -1 and
 * 3 give null.
 */
#include "engine/core/EnumConverter.h"

CEnumConverter::CEnumConverter(const char* const* names, int count) : m_ppNames(names), m_nCount(count) {}

const char* CEnumConverter::getValueString(int value) const
{
    if (m_ppNames == nullptr || value < 0 || value >= m_nCount)
        return nullptr;
    return m_ppNames[value];
}
