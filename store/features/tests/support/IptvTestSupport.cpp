/*
 * Builds the paths of IPTV documents and their HTML copies through at(), and plants files where
 * stored() points, so a planted document lies where a test looks for a saved one.
 */
#include "store/features/tests/support/IptvTestSupport.h"

#include "base/tests/support/BaseTestSupport.h"

#include <filesystem>

namespace featuretest {

std::string IptvFixture::stored(const std::string& tree, const std::string& typeKey, const std::string& name) const
{
    return at("home/kesta/" + tree + "/manport/" + typeKey + "/" + name);
}

std::string IptvFixture::copyOf(const std::string& typeKey, const std::string& name) const
{
    return at("home/fileman/kesta/kesta-rslt/manport/" + typeKey + "/" + name + ".html");
}

void IptvFixture::plant(const std::string& tree, const std::string& typeKey, const std::string& name,
                        const std::string& text) const
{
    const std::string path = stored(tree, typeKey, name);
    // The folders must exist before the write, since a test may plant before anything was saved
    // there.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    qotest::writeFile(path, text, 0600);
}

}  // namespace featuretest
