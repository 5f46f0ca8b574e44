// The fourteen remote objects of one instance's 45 Mbit/s receive half
// (Ds3RxRemote.def), registered with the remote processor while the object
// lives; destroyed in the reverse order.
#pragma once

#include <memory>

#include "engine/remote/RemoteCommand.h"
#include "engine/remote/RemoteQuery.h"

class CDs3Remote {
public:
    explicit CDs3Remote(int instance);
    ~CDs3Remote();
    CDs3Remote(const CDs3Remote&) = delete;
    CDs3Remote& operator=(const CDs3Remote&) = delete;

private:
#define DS3_REMOTE(Member, Class, Number, Bound) std::unique_ptr<Class> m_p##Member;
#include "engine/blocks/tcarrier/Ds3RxRemote.def"
};
