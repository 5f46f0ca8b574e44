#pragma once
// A System V shared-memory segment under the key ftok makes of a key file,
// created exclusively with mode 0600, as the platform's programs make their
// segments. Remove() takes the segment away, and the key file when this
// object made it.

#include <string>

namespace daemonsim {

class CKeyedSegment {
public:
    CKeyedSegment() = default;
    ~CKeyedSegment() { Remove(); }
    CKeyedSegment(const CKeyedSegment&) = delete;
    CKeyedSegment& operator=(const CKeyedSegment&) = delete;

    // Makes the key file's folders, the key file and a segment of size bytes
    // under ftok(keyPath, projectId); false with the reason (naming the
    // segment by what) when one of them cannot be made.
    bool Create(const std::string& keyPath, int projectId, int size, const std::string& what, std::string* error);
    void Remove();

    int Id() const { return id_; }
    const std::string& KeyPath() const { return keyPath_; }

private:
    int id_ = -1;
    bool ownKeyFile_ = false;
    std::string keyPath_;
};

}  // namespace daemonsim
