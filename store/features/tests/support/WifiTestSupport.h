// Test support for the WiFi records: the objects the store manager makes
// for the WiFi port, where their documents lie, and documents planted
// there as an older unit or a damaged disk would leave them.
#pragma once

#include "store/tests/support/KestaTestSupport.h"

#include <memory>
#include <string>

namespace featuretest {

constexpr int kWifiPort = 1003;

class WifiFixture : public kestatest::KestaFixture {
protected:
    // The factory's object of the type on the WiFi port; null, and a
    // failure, when it makes none or another kind.
    template <class T>
    std::unique_ptr<T> make(int type)
    {
        CStoreOBJ_base* obj = m_manager->allocStoreOBJ(kWifiPort, type);
        T* typed = dynamic_cast<T*>(obj);
        EXPECT_NE(nullptr, typed) << type;
        if (!typed)
            delete obj;
        return std::unique_ptr<T>(typed);
    }
    // "<root>/home/kesta/kesta-prof/wifiport/<type key>/<name>", and the
    // same under "kesta-rslt".
    std::string profilePath(const std::string& typeKey, const std::string& name) const;
    std::string resultPath(const std::string& typeKey, const std::string& name) const;
    // The file written with its folders, private as a stored profile is.
    void plant(const std::string& path, const std::string& text) const;
    // The secret key file, which the first seal makes.
    std::string keyFile() const { return at("home/kesta/etc/kesta_secret.key"); }
};

}  // namespace featuretest
