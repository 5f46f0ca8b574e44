// The sub-pages of the about page: the unit's information (the about block),
// its Brennm variant with the port MACs, the Brennm bar codes, and the
// summary of one chassis board (its about record).
#pragma once

#include "gui/framework/CTabControl.h"

#include <cstdint>

struct stLumo_About_ret;

class CKestaAboutTab_info : public CTabControl {
public:
    explicit CKestaAboutTab_info(const char* caption);
    int onCreateChild() override;
    int onInitChild() override;
    // The rows below the table: the management MAC at `id`.
    virtual int onCreateMoreInfo(int id, int x, int y, int width, int bottom);

protected:
    const uint8_t* m_pAbout;
    int m_iRow = 30;
};

class CKestaAboutTab_info_brennm : public CKestaAboutTab_info {
public:
    using CKestaAboutTab_info::CKestaAboutTab_info;
    int onCreateMoreInfo(int id, int x, int y, int width, int bottom) override;
    int onInitChild() override;
};

class CKestaAboutTab_barcode_brennm : public CTabControl {
public:
    explicit CKestaAboutTab_barcode_brennm(const char* caption)
        : CTabControl(caption, 0, static_cast<const _QUOR_CTRLDATA*>(nullptr))
    {
    }
    int onCreateChild() override;
    int onInitChild() override;
};

class CLumoModAboutTab_sum : public CTabControl {
public:
    CLumoModAboutTab_sum(const char* caption, int slot);
    int onCreateChild() override;
    int onInitChild() override;
    int slot() const { return m_iSlot; }

private:
    int m_iSlot;
    stLumo_About_ret* m_pAbout = nullptr;
};
