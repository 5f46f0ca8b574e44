// Test support for the IPTV records: the objects the store manager makes on
// the management port and where their stored files lie.
#pragma once

#include "store/tests/support/KestaTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace featuretest {

class IptvFixture : public kestatest::KestaFixture {
protected:
    static constexpr int kManPort = 1002;

    // The object of that type on the management port, of class C.
    template <class C>
    std::unique_ptr<C> make(int type)
    {
        CStoreOBJ_base* obj = m_manager->allocStoreOBJ(kManPort, type);
        auto* made = dynamic_cast<C*>(obj);
        EXPECT_NE(nullptr, made);
        if (!made)
            delete obj;
        return std::unique_ptr<C>(made);
    }
    // The stored file of a profile ("kesta-prof") or a result ("kesta-rslt").
    std::string stored(const std::string& tree, const std::string& typeKey, const std::string& name) const;
    // The HTML copy kept beside a stored result.
    std::string copyOf(const std::string& typeKey, const std::string& name) const;
    // A file of that text planted as a stored document.
    void plant(const std::string& tree, const std::string& typeKey, const std::string& name,
               const std::string& text) const;
};

}  // namespace featuretest
