#include "platform-ui/shell/controls/KestaDialogButtons.h"

#include "store/strtable/QuorStrTable.h"

#include <cstdint>

const _QUOR_CTRLDATA* kestaOkAbortButtons()
{
    constexpr uint32_t kButtonStyle = 0x8000220;
    static const _QUOR_CTRLDATA table[] = {
        {"pushbutton", kButtonStyle, 0, 0, 0, 0, 1, g_strBtnOK, nullptr, nullptr, 0, nullptr},
        {"pushbutton", kButtonStyle, 0, 0, 0, 0, 3, g_strBtnAbort, nullptr, nullptr, 0, nullptr},
    };
    return table;
}
