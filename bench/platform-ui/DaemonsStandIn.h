// The daemons' stand-in under a root of its own for the IP tools benches:
// the folders the frame and the stand-in write into, the stand-in started,
// everything removed at the end.
#pragma once

#include "platform/daemons/tests/support/DaemonsProcess.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace benchsupport {

class CDaemonsStandIn {
public:
    // `name`: the root's name under /tmp, made unique.
    explicit CDaemonsStandIn(const char* name)
    {
        std::string pattern = std::string("/tmp/") + name + "_XXXXXX";
        if (mkdtemp(pattern.data()))
            root_ = pattern;
        for (const char* d : {"/home", "/home/kesta", "/tmp", "/tmp/var", "/tmp/var/run", "/var", "/var/run"})
            std::filesystem::create_directories(root_ + d);
        daemons_.reset(new daemonsim::test::CDaemonsProcess(root_));
        std::string error;
        up_ = daemons_->Start(&error);
        if (!up_)
            std::fprintf(stderr, "stand-in: %s\n", error.c_str());
    }
    ~CDaemonsStandIn()
    {
        daemons_.reset();
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }
    bool Up() const { return up_; }
    daemonsim::test::CDaemonsProcess& daemons() { return *daemons_; }
    const std::string& Root() const { return root_; }

private:
    std::string root_;
    std::unique_ptr<daemonsim::test::CDaemonsProcess> daemons_;
    bool up_ = false;
};

}  // namespace benchsupport
