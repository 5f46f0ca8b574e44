// The store manager's feature hooks: each feature registers its rows of
// FeatureTypes.def, adds no search type (so no feature document is in the
// stored-files lists) and makes its rows of FeatureFactory.def.
#include "store/KestaFeatureRecords.h"
#include "store/KestaStoreManager.h"
#include "store/strtable/QuorStrTable.h"

#include <new>

namespace {

enum class EFeature {
#define KESTA_STORE_FEATURE(Name) Name,
#include "store/KestaStoreFeatures.def"
#undef KESTA_STORE_FEATURE
};

// A refused registration (an id or key taken) is passed over.
void registerTypes(EFeature feature)
{
#define FEATURE_TYPE(Id, Key, Title, Feature) \
    if (feature == EFeature::Feature)         \
        CStoreManager_base::registerTypeMAP(Id, Key, Title);
#include "store/features/FeatureTypes.def"
#undef FEATURE_TYPE
}

// A failed allocation answers null, as an unknown pair does.
CStoreOBJ_base* allocFeatureOBJ(EFeature feature, int port, int type)
{
#define FEATURE_RULE_ANY(port) ((port) >= 1)
#define FEATURE_RULE_AT_1003(port) ((port) == 1003)
#define FEATURE_RULE_OWN_1004(port) ((port) == 1004)
#define FEATURE_RULE_OWN_1005(port) ((port) == 1005)
#define FEATURE_NEW_ANY(Class, port) new (std::nothrow) Class(port)
#define FEATURE_NEW_AT_1003(Class, port) new (std::nothrow) Class(port)
#define FEATURE_NEW_OWN_1004(Class, port) new (std::nothrow) Class()
#define FEATURE_NEW_OWN_1005(Class, port) new (std::nothrow) Class()
#define FEATURE_OBJ(Feature, Type, Rule, Class)                                      \
    if (feature == EFeature::Feature && type == (Type) && FEATURE_RULE_##Rule(port)) \
        return FEATURE_NEW_##Rule(Class, port);
#include "store/features/FeatureFactory.def"
#undef FEATURE_OBJ
    return nullptr;
}

}  // namespace

#define KESTA_STORE_FEATURE(Name)                                                \
    int CKestaStoreManager::initStoreStrMAP_##Name()                             \
    {                                                                            \
        registerTypes(EFeature::Name);                                           \
        return 0;                                                                \
    }                                                                            \
    int CKestaStoreManager::initStoreSearch_##Name()                             \
    {                                                                            \
        return 0;                                                                \
    }                                                                            \
    CStoreOBJ_base* CKestaStoreManager::allocStoreOBJ_##Name(int port, int type) \
    {                                                                            \
        return allocFeatureOBJ(EFeature::Name, port, type);                      \
    }
#include "store/KestaStoreFeatures.def"
#undef KESTA_STORE_FEATURE
