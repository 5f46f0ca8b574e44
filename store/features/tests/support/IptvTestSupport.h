// Test support for the IPTV records: the objects the store manager makes on
// the management port and where their stored files lie.
#pragma once

#include "store/features/tests/support/PortFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace featuretest {

class IptvFixture : public CPortFixture<1002> {
protected:
    static constexpr int kManPort = 1002;

    // The stored file of a profile ("kesta-prof") or a result ("kesta-rslt").
    std::string stored(const std::string& tree, const std::string& typeKey, const std::string& name) const;
    // The HTML copy kept beside a stored result.
    std::string copyOf(const std::string& typeKey, const std::string& name) const;
    // A file of that text planted as a stored document.
    void plant(const std::string& tree, const std::string& typeKey, const std::string& name,
               const std::string& text) const;
};

}  // namespace featuretest
