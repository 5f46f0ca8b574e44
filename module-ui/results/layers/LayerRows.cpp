/*
 * Picks a label's naming by the port's mode, read once at the moment of the call.
 */
#include "module-ui/results/layers/LayerRows.h"

#include "engine/blocks/generic/GenRxParams.h"
#include "engine/core/Parameter.h"
#include "module-ui/widgets/CGuiObject.h"

#include <cstring>

namespace layers {

const char* Label(int port, const char* sdh, const char* sonet)
{
    if (std::strcmp(sdh, sonet) == 0)
        return sdh;
    CBoolParameter* mode = ppParamSonetMode[Port(port)];
    // Without a mode object the SDH text stands.
    return mode && mode->Read(CGuiObject::getGroup()) ? sonet : sdh;
}

}  // namespace layers
