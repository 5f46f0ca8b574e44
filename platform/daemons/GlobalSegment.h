#pragma once
// The global-settings segment the platform keeps for the unit's programs:
// 1024 bytes of System V shared memory under the key ftok makes of
// "<root>/usr/local/kesta/share/res/keys/global" with 'V', created
// exclusively with mode 0600. Remove() takes the segment away, and the key
// file when this object made it.

#include <string>

namespace daemonsim {

constexpr int kGlobalSegmentSize = 1024;

class CGlobalSegment {
public:
    CGlobalSegment() = default;
    ~CGlobalSegment() { Remove(); }
    CGlobalSegment(const CGlobalSegment&) = delete;
    CGlobalSegment& operator=(const CGlobalSegment&) = delete;

    // False with the reason when the key file or the segment cannot be made.
    bool Create(const std::string& root, std::string* error);
    void Remove();

    int Id() const { return id_; }
    const std::string& KeyPath() const { return keyPath_; }

private:
    int id_ = -1;
    bool ownKeyFile_ = false;
    std::string keyPath_;
};

// "<root>/usr/local/kesta/share/res/keys/global".
std::string globalKeyPath(const std::string& root);

}  // namespace daemonsim
