// CResultPlaceholder: the sheet of a result page whose class is not built
// yet. It shows the class name in a black title band and "not built yet"
// under it, and reads nothing of the engine.
#pragma once

#include "module-ui/widgets/CGuiTabSheet.h"

class CResultPlaceholder : public CGuiTabSheet {
public:
    static constexpr int BAND_HEIGHT = 27;

    explicit CResultPlaceholder(const char* className);

    int onPaint(CDC* dc) override;
    bool CanFocus() override { return false; }
    void updateData() override {}

    const char* className() const { return m_pClassName; }

private:
    const char* m_pClassName;
};
