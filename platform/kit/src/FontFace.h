// TrueType faces opened with FreeType. A face is shared by every font made
// from the same file and lives while any of them does.
#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H

#include <memory>
#include <mutex>
#include <string>

namespace kit {

// Guards the FreeType library and every face object: FreeType is not
// thread-safe per face. Never held while a face reference is dropped.
std::mutex& ftMutex();

class CFace {
public:
    // Null when the file is missing, unreadable or not a scalable font. Opening
    // the same file again hands out the face that is still alive.
    static std::shared_ptr<CFace> open(const std::string& path);

    CFace(const CFace&) = delete;
    CFace& operator=(const CFace&) = delete;
    ~CFace();

    FT_Face ft() const { return m_face; }
    const std::string& path() const { return m_path; }
    bool isBold() const { return (m_face->style_flags & FT_STYLE_FLAG_BOLD) != 0; }

private:
    CFace(FT_Face face, std::string path) : m_face(face), m_path(std::move(path)) {}
    FT_Face m_face;
    std::string m_path;
};

}  // namespace kit
