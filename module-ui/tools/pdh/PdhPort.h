// The port a PDH tool page works on: 1 for the second, else the first.
#pragma once

namespace pdhtools {

inline int portOf(int port)
{
    return port == 1 ? 1 : 0;
}

}  // namespace pdhtools
