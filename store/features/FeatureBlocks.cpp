#include "store/features/FeatureBlocks.h"

#define FEATURE_BLOCK(Record, size) const qostore_feature_field k##Record##Fields[] = {
#define FEATURE_FIELD(Record, field, off, w, kind) {#field, (off), (w), QOSTORE_FEATURE_KIND_##kind, (w)},
#define FEATURE_ARRAY(Record, field, off, w, Element) {#field, (off), (w), QOSTORE_FEATURE_ARRAY, Element::kSize},
#define FEATURE_END(Record)                                            \
    }                                                                  \
    ;                                                                  \
    const qostore_feature_field* Record::fields()                      \
    {                                                                  \
        return k##Record##Fields;                                      \
    }                                                                  \
    size_t Record::fieldCount()                                        \
    {                                                                  \
        return sizeof k##Record##Fields / sizeof k##Record##Fields[0]; \
    }
#include "store/features/FeatureBlocks.def"
#undef FEATURE_BLOCK
#undef FEATURE_FIELD
#undef FEATURE_ARRAY
#undef FEATURE_END
