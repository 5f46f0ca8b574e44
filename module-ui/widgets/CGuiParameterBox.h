// The boxes of a structure diagram: each stands for one value of an
// enumerated parameter (a choice box) or mirrors one boolean (a label box),
// and shows by its colour whether that value is refused (dark grey), allowed
// (light grey) or current (yellow). Touching an allowed choice box commits
// its value. A connector is a line between the edge midpoints of two boxes,
// in the colour of the lower of their states; the diagram draws it.
// User-interface thread only; every trial and write holds the group's write
// transaction until it is recovered or executed.
#pragma once

#include "gui/framework/CTabControl.h"

#include <cstdint>

class CBoolParameter;
class CEnumParameter;
class CParamManager;
class CParameter;

class CGuiParameterBox : public CTabControl {
public:
    static constexpr int NOT_ALLOWED = 0;
    static constexpr int ALLOWED = 1;
    static constexpr int CURRENT = 2;

    // Keeps the pointers; the title is not copied. State 0.
    CGuiParameterBox(CParameter* parameter, const char* title, CBoolParameter* condition);
    ~CGuiParameterBox() override = default;

    // The parameter is valid and the condition (when set) reads true.
    bool IsValid();
    using CTabControl::getTitle;
    const char* getTitle() const { return m_pTitle; }
    int getState() const { return m_nState; }
    // MSG_COMMAND (UICODE_CHANGED << 16 | window id, own handle) to the main frame;
    // the post's result, -1 without a frame.
    int postUpdate();

    // The state colour, outlined, with the title centred on one line.
    int onPaint(CDC* dc) override;

    // ---- the box's own operations, in slot order ----
    virtual bool CanFocus() { return true; }
    // Recompute the state; repaint only when it changed.
    virtual void updateData() = 0;

    // The palette colour of a state (dark grey, light grey, yellow).
    static gal_pixel stateColour(int state);

protected:
    // Stores the state and repaints when it differs from the old one.
    void showState(int state);

    int m_nState = NOT_ALLOWED;
    CParameter* m_pParameter;
    CBoolParameter* m_pCondition;
    const char* m_pTitle;
};

class CGuiEnumParameterBox : public CGuiParameterBox {
public:
    // The initial state comes from a trial of the value.
    CGuiEnumParameterBox(CEnumParameter* parameter, const char* title, int value, CBoolParameter* condition);
    ~CGuiEnumParameterBox() override = default;

    // The parameter's current value.
    int getValue();
    int getBoxValue() const { return m_nValue; }

    // An allowed box commits its value; a refused or current one does nothing.
    int onLeftButtonDown(unsigned int flags, int x, int y) override;
    void updateData() override;

    // ---- the choice box's own operations, in slot order ----
    // Commits the value: false when already held (nothing written) or refused.
    virtual bool setValue();
    // Whether the rules would take the value now; nothing changes.
    virtual bool Test();

protected:
    // `trial`: compute the initial state now (a subclass with its own trial
    // computes it itself).
    CGuiEnumParameterBox(CEnumParameter* parameter, const char* title, int value, CBoolParameter* condition,
                         bool trial);
    int computeState();
    CParamManager* manager() const;

    CEnumParameter* m_pEnum;
    int m_nValue;
};

// Writes the value into both parameters (one manager) in one transaction;
// the state and the "already held" check read the first.
class CGuiDualEnumParameterBox : public CGuiEnumParameterBox {
public:
    CGuiDualEnumParameterBox(CEnumParameter* first, CEnumParameter* second, const char* title, int value,
                             CBoolParameter* condition);
    ~CGuiDualEnumParameterBox() override = default;

    bool setValue() override;
    bool Test() override;

private:
    CEnumParameter* m_pSecond;
};

// Current (yellow) while valid and the boolean reads true, else not
// allowed; never allowed, never writes.
class CGuiLabelParameterBox : public CGuiParameterBox {
public:
    CGuiLabelParameterBox(CBoolParameter* parameter, const char* title, CBoolParameter* condition);
    ~CGuiLabelParameterBox() override = default;

    void updateData() override;

private:
    int computeState();

    CBoolParameter* m_pBool;
};

enum eBoxPos { BOX_LEFT = 0, BOX_TOP = 1, BOX_RIGHT = 2, BOX_BOTTOM = 3 };

class CGuiParameterBoxConnector {
public:
    CGuiParameterBoxConnector(CGuiParameterBox* first, eBoxPos firstEdge, CGuiParameterBox* second, eBoxPos secondEdge);
    virtual ~CGuiParameterBoxConnector() = default;

    // One line in the diagram's context, coloured by the lower state.
    virtual void onPaint(CDC* dc);

    // The midpoint of a box's edge in its parent's coordinates.
    static POINT edgePoint(CGuiParameterBox* box, eBoxPos edge);
    int getState() const;
    CGuiParameterBox* getFirst() const { return m_pFirst; }
    CGuiParameterBox* getSecond() const { return m_pSecond; }
    eBoxPos getFirstEdge() const { return m_eFirstEdge; }
    eBoxPos getSecondEdge() const { return m_eSecondEdge; }

private:
    CGuiParameterBox* m_pFirst;
    eBoxPos m_eFirstEdge;
    CGuiParameterBox* m_pSecond;
    eBoxPos m_eSecondEdge;
};
