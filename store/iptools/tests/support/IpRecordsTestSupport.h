// Test support for the IP tools' records: their blocks as bytes, records
// made by the store manager's factory, planted files, and report parts.
#pragma once

#include "store/StoreOBJ_base.h"
#include "store/tests/support/KestaTestSupport.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace iptest {

constexpr int kManPort = 1002;
constexpr int kWifiPort = 1003;

template <class Block>
std::vector<uint8_t> bytes(const Block& b)
{
    return std::vector<uint8_t>(b.wire, b.wire + Block::kSize);
}

class CRecordsFixture : public kestatest::KestaFixture {
protected:
    // The factory's record of the port and type; null, and a failure, when
    // it makes none or another kind.
    template <class T>
    std::unique_ptr<T> make(int port, int type)
    {
        CStoreOBJ_base* obj = m_manager->allocStoreOBJ(port, type);
        T* typed = dynamic_cast<T*>(obj);
        EXPECT_NE(nullptr, typed) << port << "/" << type;
        if (!typed)
            delete obj;
        return std::unique_ptr<T>(typed);
    }
    // The factory's object for the port and type, checked to be made (or
    // not) as expected and to be of that type; null when none was made.
    std::unique_ptr<CStoreOBJ_base> factoryMade(int port, int type, bool expected);
    // Writes the file with its folders, as a stored document would be.
    void plant(const std::string& path, const std::string& text) const;
};

// Each part found in the text after the one before it.
void expectInOrder(const std::string& text, const std::vector<std::string>& parts);

}  // namespace iptest
