#include "store/BrennUnitOptions.h"

CBrennUnitOptions* g_pBrennUnitOptions = nullptr;

CBrennUnitOptions::CBrennUnitOptions()
{
    g_pBrennUnitOptions = this;
}

CBrennUnitOptions::~CBrennUnitOptions()
{
    if (g_pBrennUnitOptions == this)
        g_pBrennUnitOptions = nullptr;
}
