// Test support for the records of one port: the store manager's fixture
// with the factory's objects of that port.
#pragma once

#include "store/tests/support/KestaTestSupport.h"

#include <gtest/gtest.h>

#include <memory>

namespace featuretest {

// The management port, whose records most features keep.
constexpr int kManPort = 1002;

template <int Port>
class CPortFixture : public kestatest::KestaFixture {
protected:
    // The factory's object of the type on the port; null, and a failure,
    // when it makes none or another kind.
    template <class C>
    std::unique_ptr<C> make(int type)
    {
        CStoreOBJ_base* obj = m_manager->allocStoreOBJ(Port, type);
        auto* made = dynamic_cast<C*>(obj);
        EXPECT_NE(nullptr, made) << type;
        if (!made)
            delete obj;
        return std::unique_ptr<C>(made);
    }
};

}  // namespace featuretest
