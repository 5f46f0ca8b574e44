// CBrennToolBox: the module's tool box. It makes every button the module
// needs once and, on each reset, shows those that fit the current page, the
// measurement state and the current port's transmitter; the buttons' ids go
// to the main frame as commands.
#pragma once

#include "gui/framework/CToolBox.h"

class CBrennToolBox : public CToolBox {
public:
    explicit CBrennToolBox(const char* name) : CToolBox(name, nullptr) {}

    // The container's tools, then the buttons; -1 at the first that fails.
    int createTools() override;
    // Every rule again, whatever the id; 0.
    int resetContent(int id) override;

    static constexpr int ID_START = 40311;
    static constexpr int ID_STOP = 40312;
    static constexpr int ID_ERROR = 40316;
    static constexpr int ID_ALARM = 40317;
    static constexpr int ID_INJECTION = 40318;
    static constexpr int ID_START_ALL = 40389;
    static constexpr int ID_STOP_ALL = 40390;
};
