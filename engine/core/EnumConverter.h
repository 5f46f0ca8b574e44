// Maps the values of an enumerated parameter or result to their names.
#pragma once

#include <array>
#include <cstddef>

class CEnumConverter {
public:
    // The table is owned by the creator and must outlive the converter.
    CEnumConverter(const char* const* names, int count);
    // A table of names, one per value.
    template <int N>
    explicit CEnumConverter(const char* const (&names)[N]) : CEnumConverter(names, N)
    {
    }
    template <size_t N>
    explicit CEnumConverter(const std::array<const char*, N>& names) : CEnumConverter(names.data(), static_cast<int>(N))
    {
    }

    // The name of value, or null outside 0 .. count-1 (callers show the number).
    const char* getValueString(int value) const;

private:
    const char* const* m_ppNames;
    int m_nCount;
};
