#include "platform/daemons/GlobalSegment.h"

namespace daemonsim {

std::string globalKeyPath(const std::string& root)
{
    return root + "/usr/local/kesta/share/res/keys/global";
}

bool CGlobalSegment::Create(const std::string& root, std::string* error)
{
    return segment_.Create(globalKeyPath(root), 'V', kGlobalSegmentSize, "global-settings segment", error);
}

}  // namespace daemonsim
