#include "store/iptools/tests/support/IpRecordsTestSupport.h"

#include "base/tests/support/BaseTestSupport.h"
#include "store/iptools/tests/support/NetSetupTestSupport.h"

#include <algorithm>
#include <filesystem>

namespace iptest {

std::unique_ptr<CStoreOBJ_base> CRecordsFixture::factoryMade(int port, int type, bool expected)
{
    std::unique_ptr<CStoreOBJ_base> obj(m_manager->allocStoreOBJ(port, type));
    EXPECT_EQ(expected, obj != nullptr);
    if (obj) {
        EXPECT_EQ(type, obj->getStoreType());
    }
    return obj;
}

void CRecordsFixture::plant(const std::string& path, const std::string& text) const
{
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    qotest::writeFile(path, text, 0644);
}

void expectInOrder(const std::string& text, const std::vector<std::string>& parts)
{
    size_t from = 0;
    for (const std::string& part : parts) {
        SCOPED_TRACE(part);
        const size_t at = text.find(part, from);
        ASSERT_NE(std::string::npos, at) << text;
        from = at + part.size();
    }
}

void expectRootType(const std::string& path, const std::string& type)
{
    const std::vector<std::string> root = kestatest::attributes(path, "data");
    EXPECT_NE(root.end(), std::find(root.begin(), root.end(), "type=" + type));
    EXPECT_NE(root.end(), std::find(root.begin(), root.end(), "version=1.0"));
}

void setLabV4(CKestaResult_NetStat* status)
{
    setV4(status->getPtr_IPv4()->ipaddr(), "192.168.0.101");
    setV4(status->getPtr_IPv4()->ipmask(), "255.255.255.0");
}

}  // namespace iptest
