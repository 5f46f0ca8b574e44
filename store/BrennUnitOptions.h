// The test module's unit identity: the platform's, registered as the
// module-wide one while it lives.
#pragma once

#include "store/KestaUnitOptions.h"

class CBrennUnitOptions : public CKestaUnitOptions {
public:
    CBrennUnitOptions();
    ~CBrennUnitOptions() override;
};

extern CBrennUnitOptions* g_pBrennUnitOptions;
