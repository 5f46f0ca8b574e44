/*
 * Builds the paths of WiFi profiles and results, which differ in their tree alone, and writes
 * files with mode 0600. plant takes a finished path, so a test passes it what profilePath or
 * resultPath returned.
 */
#include "store/features/tests/support/WifiTestSupport.h"

#include "base/tests/support/BaseTestSupport.h"

#include <filesystem>

namespace featuretest {

std::string WifiFixture::profilePath(const std::string& typeKey, const std::string& name) const
{
    return at("home/kesta/kesta-prof/wifiport/" + typeKey + "/" + name);
}

std::string WifiFixture::resultPath(const std::string& typeKey, const std::string& name) const
{
    return at("home/kesta/kesta-rslt/wifiport/" + typeKey + "/" + name);
}

void WifiFixture::plant(const std::string& path, const std::string& text) const
{
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    qotest::writeFile(path, text, 0600);
}

}  // namespace featuretest
