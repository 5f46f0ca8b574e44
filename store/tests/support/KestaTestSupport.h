// Test support for the platform's stored documents: a temporary root prefix
// with the platform home folder in it, the platform store manager under a
// module name of the test's choice, and small readers of what lands on disk.
#pragma once

#include "base/tests/support/BaseTestSupport.h"
#include "store/KestaStoreManager.h"
#include "store/StoreOBJ_base.h"
#include "store/tests/support/StoreTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace kestatest {

// The platform manager with another module name ("" for none).
class CModuleManager : public CKestaStoreManager {
public:
    explicit CModuleManager(std::string module) : m_module(std::move(module)) {}
    int getAppModName(char* out) override;

private:
    std::string m_module;
};

// A root prefix in a temporary folder (kesta_fakeroot, kesta_fakehome
// "<root>/home/kesta", TMPDIR), every store area logging at "wrn", and the
// platform manager of module "kesta" registered and live.
class KestaFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

public:
    // Replaces the manager by one of another module name; none for null.
    void useModule(const char* module);
    // "<root>/<rel>".
    std::string at(const std::string& rel) const;
    // The report of obj written into the file at path (made under the
    // root), and read back.
    std::string reportInto(CStoreOBJ_base& obj, const std::string& rel) const;
    // The names in a folder, sorted; empty when it is missing.
    static std::vector<std::string> namesIn(const std::string& folder);

    qotest::TempDir m_root;
    std::unique_ptr<CKestaStoreManager> m_manager;
};

// The element names of the children of data in an XML file, in order.
std::vector<std::string> childElements(const std::string& path);
// "name=value" of each attribute of the first element of that name in an
// XML file, in order.
std::vector<std::string> attributes(const std::string& path, const char* element);

// The names of a built list, in order.
std::vector<std::string> listed(const CStoreOBJ_base& obj);

}  // namespace kestatest
