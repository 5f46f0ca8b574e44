// feature-records: the store types of the features as the platform store
// manager registers them, and the class it makes for each type of the
// features' tables on the ports 1 and 1002 to 1006 ("-" for none). The root
// prefix is KESTA_FAKEROOT's.
//
//   feature-records --types
#include "base/kestacfg.h"
#include "base/qolog.h"
#include "store/KestaStoreManager.h"
#include "store/StoreManager_base.h"
#include "store/StoreOBJ_base.h"

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

namespace {

constexpr int kPorts[] = {1, 1002, 1003, 1004, 1005, 1006};

// The feature types in registration order, then the other types the
// factories make, each once.
std::vector<int> featureTypes()
{
    std::vector<int> types;
    auto add = [&types](int type) {
        for (int t : types)
            if (t == type)
                return;
        types.push_back(type);
    };
#define FEATURE_TYPE(Id, Key, Title, Feature) add(Id);
#include "store/features/FeatureTypes.def"
#undef FEATURE_TYPE
#define FEATURE_OBJ(Feature, Type, Rule, Class) add(Type);
#include "store/features/FeatureFactory.def"
#undef FEATURE_OBJ
    return types;
}

std::string className(const CStoreOBJ_base& obj)
{
    int status = 0;
    char* name = abi::__cxa_demangle(typeid(obj).name(), nullptr, nullptr, &status);
    const std::string text = status == 0 && name ? name : typeid(obj).name();
    std::free(name);
    return text;
}

int printTypes(CKestaStoreManager& manager)
{
    std::printf("type   key                    title\n");
#define FEATURE_TYPE(Id, Key, Title, Feature)                                  \
    std::printf("%-6d %-22s %s\n", Id, CStoreManager_base::typeID2typeStr(Id), \
                CStoreManager_base::typeID2typeTitle(Id));
#include "store/features/FeatureTypes.def"
#undef FEATURE_TYPE
    std::printf("\ntype   key                    ports                      class\n");
    for (int type : featureTypes()) {
        // The ports grouped by the class they get, in port order.
        std::vector<std::pair<std::string, std::string>> groups;
        for (int port : kPorts) {
            std::unique_ptr<CStoreOBJ_base> obj(manager.allocStoreOBJ(port, type));
            const std::string name = obj ? className(*obj) : "-";
            size_t g = 0;
            while (g < groups.size() && groups[g].second != name)
                ++g;
            if (g == groups.size())
                groups.emplace_back("", name);
            groups[g].first += (groups[g].first.empty() ? "" : " ") + std::to_string(port);
        }
        const char* key = CStoreManager_base::typeID2typeStr(type);
        for (size_t g = 0; g < groups.size(); ++g) {
            if (g == 0)
                std::printf("%-6d %-22s", type, key[0] ? key : "(none)");
            else
                std::printf("%-29s", "");
            std::printf(" %-26s %s\n", groups[g].first.c_str(), groups[g].second.c_str());
        }
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2 || std::strcmp(argv[1], "--types") != 0) {
        std::fputs("usage: feature-records --types\n", stderr);
        return 2;
    }
    kestacfg_open(0, "feature-records");
    quorlog_set_level("wrn");
    CKestaStoreManager manager;
    manager.initManager();
    return printTypes(manager);
}
