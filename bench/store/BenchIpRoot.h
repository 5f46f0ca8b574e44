// A root prefix of its own with the platform manager, for the IP tools'
// record benches; removed at exit.
#pragma once

#include "base/kestacfg.h"
#include "store/KestaStoreManager.h"
#include "store/StoreOBJ_base.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

class CBenchIpRoot {
public:
    // Made as /tmp/<name>_XXXXXX.
    explicit CBenchIpRoot(const std::string& name)
    {
        std::string pattern = "/tmp/" + name + "_XXXXXX";
        if (::mkdtemp(&pattern[0]))
            m_path = pattern;
        std::snprintf(kesta_fakeroot, sizeof kesta_fakeroot, "%s", m_path.c_str());
        std::snprintf(kesta_fakehome, sizeof kesta_fakehome, "%s/home/kesta", m_path.c_str());
        m_manager.initManager();
    }
    ~CBenchIpRoot()
    {
        std::error_code ec;
        std::filesystem::remove_all(m_path, ec);
    }
    CBenchIpRoot(const CBenchIpRoot&) = delete;
    CBenchIpRoot& operator=(const CBenchIpRoot&) = delete;

    // The port's record of the type (the management port's by default);
    // null for another kind.
    template <class T>
    std::unique_ptr<T> make(int type, int port = 1002)
    {
        CStoreOBJ_base* obj = m_manager.allocStoreOBJ(port, type);
        T* typed = dynamic_cast<T*>(obj);
        if (!typed)
            delete obj;
        return std::unique_ptr<T>(typed);
    }
    // A path under the fake home folder.
    std::string home(const std::string& rel) const { return m_path + "/home/kesta/" + rel; }

private:
    std::string m_path;
    CKestaStoreManager m_manager;
};
