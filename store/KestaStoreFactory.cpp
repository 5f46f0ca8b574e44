// The platform's store classes by (port, type): the rows of KestaStoreFactory.def.
#include "store/KestaSampleStores.h"
#include "store/KestaScreenCapture.h"
#include "store/KestaSettingStores.h"
#include "store/StoreOBJ_base.h"
#include "store/iptools/KestaProfile_DarAdaDisc.h"
#include "store/iptools/KestaProfile_IpArpWiz.h"
#include "store/iptools/KestaProfile_IpFtp.h"
#include "store/iptools/KestaProfile_IpHttp.h"
#include "store/iptools/KestaProfile_IpPing.h"
#include "store/iptools/KestaProfile_IpTraceRT.h"
#include "store/iptools/KestaProfile_NetSetup.h"
#include "store/iptools/KestaResult_DarAdaDisc.h"
#include "store/iptools/KestaResult_IpArpWiz.h"
#include "store/iptools/KestaResult_IpFtp.h"
#include "store/iptools/KestaResult_IpHttpGet.h"
#include "store/iptools/KestaResult_IpPing.h"
#include "store/iptools/KestaResult_IpTraceRT.h"
#include "store/iptools/KestaResult_NetStat.h"

CStoreOBJ_base* kesta_alloc_platform_storeobj(int port, int type)
{
#define KESTA_STORE_OBJ_PORT0(Type, Class) \
    if (port == 0 && type == (Type))       \
        return new Class();
#define KESTA_STORE_OBJ_ON(Port, Type, Class) \
    if (port == (Port) && type == (Type))     \
        return new Class(port);
#define KESTA_STORE_OBJ_ANY(Type, Class) \
    if (port >= 1 && type == (Type))     \
        return new Class(port);
#include "store/KestaStoreFactory.def"
#undef KESTA_STORE_OBJ_PORT0
#undef KESTA_STORE_OBJ_ON
#undef KESTA_STORE_OBJ_ANY
    static_cast<void>(port);
    static_cast<void>(type);
    return nullptr;
}
