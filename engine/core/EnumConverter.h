// Maps the values of an enumerated parameter or result to their names.
#pragma once

class CEnumConverter {
public:
    // The table is owned by the creator and must outlive the converter.
    CEnumConverter(const char* const* names, int count);

    // The name of value, or null outside 0 .. count-1 (callers show the number).
    const char* getValueString(int value) const;

private:
    const char* const* m_ppNames;
    int m_nCount;
};
