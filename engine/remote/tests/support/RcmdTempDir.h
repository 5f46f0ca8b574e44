// A private temporary directory, removed with everything in it at the end.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>

class CRcmdTempDir {
public:
    CRcmdTempDir()
    {
        const std::string base = std::filesystem::temp_directory_path().string() + "/rcmd-XXXXXX";
        std::string buffer = base;
        if (::mkdtemp(&buffer[0]) != nullptr)
            m_path = buffer;
    }
    ~CRcmdTempDir()
    {
        if (!m_path.empty()) {
            std::error_code ignored;
            std::filesystem::remove_all(m_path, ignored);
        }
    }
    CRcmdTempDir(const CRcmdTempDir&) = delete;
    CRcmdTempDir& operator=(const CRcmdTempDir&) = delete;

    const std::string& path() const { return m_path; }
    std::string operator/(const std::string& name) const { return m_path + "/" + name; }

private:
    std::string m_path;
};
