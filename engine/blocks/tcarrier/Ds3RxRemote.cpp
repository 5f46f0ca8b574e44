// CDs3Remote, and Ds3RxRemoteCtor and Ds3RxRemoteDtor: one per instance.
#include "engine/blocks/tcarrier/Ds3RxRemote.h"

#include "engine/blocks/kit/RemoteColumns.h"
#include "engine/blocks/kit/Slots.h"
#include "engine/blocks/tcarrier/Ds3Rx.h"
#include "engine/blocks/tcarrier/Ds3RxParams.h"
#include "engine/remote/AppRemoteManager.h"
#include "engine/remote/RemoteCommand.h"
#include "engine/remote/RemoteProcessor.h"
#include "engine/remote/RemoteQuery.h"
#include "engine/remote/grammar/ReceiverNumbers.h"

// Builds the objects in row order from the same table that declares the members in the header, so
// the two cannot drift apart.
CDs3Remote::CDs3Remote(int i)
{
// Bound comes in its own parentheses, so one macro argument can carry several constructor
// arguments.
#define DS3_REMOTE(Member, Class, Number, Bound) \
    m_p##Member.reset(new Class(pRemoteProcessor, i, Number, SLOT_UNPAREN Bound));
#include "engine/blocks/tcarrier/Ds3RxRemote.def"
}

// The members go in the reverse order of their declaration.
CDs3Remote::~CDs3Remote() = default;

// This table is the one for the per-instance CDs3Remote slots, not the member rows used above.
#define SLOT_TABLE "engine/blocks/tcarrier/Ds3RxRemoteObjects.def"
#define SLOT_BUILD Ds3RxRemoteCtor
#define SLOT_TEAR_DOWN Ds3RxRemoteDtor
#define SLOT_INTERNAL
#include "engine/blocks/kit/SlotTable.inc"
