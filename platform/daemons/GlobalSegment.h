#pragma once
// The global-settings segment the platform keeps for the unit's programs:
// 1024 bytes of System V shared memory under the key ftok makes of
// "<root>/usr/local/kesta/share/res/keys/global" with 'V', created
// exclusively with mode 0600. Remove() takes the segment away, and the key
// file when this object made it.

#include "platform/daemons/KeyedSegment.h"

#include <string>

namespace daemonsim {

constexpr int kGlobalSegmentSize = 1024;

class CGlobalSegment {
public:
    // False with the reason when the key file or the segment cannot be made.
    bool Create(const std::string& root, std::string* error);
    void Remove() { segment_.Remove(); }

    int Id() const { return segment_.Id(); }
    const std::string& KeyPath() const { return segment_.KeyPath(); }

private:
    CKeyedSegment segment_;
};

// "<root>/usr/local/kesta/share/res/keys/global".
std::string globalKeyPath(const std::string& root);

}  // namespace daemonsim
