// CKestaClient: the features' hooks (VoIP, IPTV, Bluetooth, WiFi, data card).
#include "client/KestaClient.h"

#include "base/qolog.h"
#include "client/KestaNetClient.h"

#include <cstring>

namespace {

enum class EFeature { voip, iptv, bluetooth, wifi };

struct SProfName {
    EFeature feature;
    int32_t port;
    int32_t type;
    int32_t offset;
};

constexpr SProfName kProfNames[] = {
#define KESTA_FEATURE_PROFNAME(feature, port, type, offset) {EFeature::feature, port, type, offset},
#include "client/KestaFeatureProfNames.def"
#undef KESTA_FEATURE_PROFNAME
};

char* profNameOf(CKestaClient& root, EFeature feature, int port, int type)
{
    for (const SProfName& row : kProfNames) {
        if (row.feature != feature || row.type != type || (row.port && row.port != port))
            continue;
        char* block = root.getKestaPortProfNames(port);
        return block ? block + row.offset : nullptr;
    }
    return nullptr;
}

}  // namespace

char* CKestaClient::getPtr_ProfName_voip(int port, int type)
{
    return profNameOf(*this, EFeature::voip, port, type);
}

char* CKestaClient::getPtr_ProfName_iptv(int port, int type)
{
    return profNameOf(*this, EFeature::iptv, port, type);
}

char* CKestaClient::getPtr_ProfName_wifi(int port, int type)
{
    return profNameOf(*this, EFeature::wifi, port, type);
}

char* CKestaClient::getPtr_ProfName_bluetooth(int port, int type)
{
    return profNameOf(*this, EFeature::bluetooth, port, type);
}
