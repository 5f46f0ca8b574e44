// A store object whose content is one zeroed buffer of a fixed size, the
// form of the feature records that the clients fill from reports whole.
// They have no stored form yet: the flows answer step 51.
#pragma once

#include <cstring>

template <class Base, int Type, int Size>
class CKestaBufferRecord : public Base {
public:
    static constexpr int kSize = Size;

    explicit CKestaBufferRecord(int port) : Base(port) {}

    int getStoreType() override { return Type; }
    int isMxmlStore() override { return 0; }
    void* getStoreBuffPtr() override { return m_buffer; }
    int onCleanOBJMembers() override
    {
        Base::onCleanOBJMembers();
        std::memset(m_buffer, 0, sizeof m_buffer);
        return 0;
    }

protected:
    unsigned char m_buffer[Size] = {};
};
