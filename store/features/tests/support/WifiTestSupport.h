// Test support for the WiFi records: the objects the store manager makes
// for the WiFi port, where their documents lie, and documents planted
// there as an older unit or a damaged disk would leave them.
#pragma once

#include "store/features/tests/support/PortFixture.h"

#include <memory>
#include <string>

namespace featuretest {

constexpr int kWifiPort = 1003;

class WifiFixture : public CPortFixture<kWifiPort> {
protected:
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
