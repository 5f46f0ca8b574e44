// Test support for the IP tools' records: their blocks as bytes, records
// made by the store manager's factory, planted files, and report parts.
#pragma once

#include "base/tests/support/BaseTestSupport.h"
#include "store/StoreOBJ_base.h"
#include "store/iptools/KestaResult_IpTools.h"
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
    // The text planted at path as the stored name does not load into a
    // new record of the port and type, and the file is left as it was.
    template <class T>
    void expectNoLoad(int port, int type, const std::string& path, const char* name, const std::string& text)
    {
        plant(path, text);
        auto other = make<T>(port, type);
        ASSERT_NE(nullptr, other);
        EXPECT_EQ(-1, other->loadStore(name));
        EXPECT_EQ(text, qotest::readFile(path)) << "the file is left as it was";
    }
};

// The result has its management-port variant Eth, and so the Ethernet
// status, exactly where ethcomm says.
template <class Eth>
void expectPortVariant(CKestaResult_IpTools& r, bool ethcomm)
{
    EXPECT_EQ(ethcomm, dynamic_cast<Eth*>(&r) != nullptr);
    EXPECT_EQ(ethcomm, dynamic_cast<CKestaResult_NetStat_EthComm*>(r.getNetStatOBJ(1)) != nullptr);
}

// The factory's object is a result R of the port's variant whose store
// block is its report, never the setup copy.
template <class R, class Eth>
void expectReportResult(CStoreOBJ_base* obj, bool ethcomm)
{
    auto* r = dynamic_cast<R*>(obj);
    ASSERT_NE(nullptr, r);
    expectPortVariant<Eth>(*r, ethcomm);
    EXPECT_EQ(static_cast<void*>(r->getPtr_Result()), r->getStoreBuffPtr()) << "never the setup copy";
}

// The saved document's root "data" has the type and version "1.0".
void expectRootType(const std::string& path, const std::string& type);
// The status's IPv4 block as the lab's connected 192.168.0.101/24.
void setLabV4(CKestaResult_NetStat* status);

// Each part found in the text after the one before it.
void expectInOrder(const std::string& text, const std::vector<std::string>& parts);

// How a row of a report's table opens.
inline const std::string kRow = "\t<tr><font size=\"4\"> ";

}  // namespace iptest
