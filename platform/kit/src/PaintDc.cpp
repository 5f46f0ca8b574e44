#include "platform/kit/src/PaintDc.h"

#include "platform/kit/src/HandleTable.h"
#include "platform/kit/src/Internal.h"

#include <mutex>

namespace kit {

namespace {

struct DcTable {
    std::mutex mu;
    CHandleTable<CDcRec> dcs{1};  // slot 0: the screen context, with the drawing code
};

DcTable& dcTable() {
    static DcTable* t = new DcTable;
    return *t;
}

}  // namespace

HDC openPaintDc(HWND hwnd, const CRegion& clip) {
    auto* rec = new CDcRec;
    rec->hwnd = hwnd;
    rec->clip = clip;
    DcTable& t = dcTable();
    std::lock_guard<std::mutex> lk(t.mu);
    HDC h = t.dcs.add(rec);
    if (!h) delete rec;
    return h;
}

bool closePaintDc(HWND hwnd, HDC hdc) {
    DcTable& t = dcTable();
    std::lock_guard<std::mutex> lk(t.mu);
    CDcRec* rec = t.dcs.get(hdc);
    if (!rec || rec->kind != DC_KIND_PAINT || rec->hwnd != hwnd) return false;
    t.dcs.remove(hdc);
    delete rec;
    return true;
}

void closeWindowDcs(HWND hwnd) {
    DcTable& t = dcTable();
    std::lock_guard<std::mutex> lk(t.mu);
    std::vector<HDC> mine;
    t.dcs.forEach([&](uintptr_t h, CDcRec* rec) {
        if (rec->hwnd == hwnd) mine.push_back(h);
    });
    for (HDC h : mine) {
        delete t.dcs.get(h);
        t.dcs.remove(h);
    }
}

void closeAllDcs() {
    DcTable& t = dcTable();
    std::lock_guard<std::mutex> lk(t.mu);
    std::vector<HDC> all;
    t.dcs.forEach([&](uintptr_t h, CDcRec*) { all.push_back(h); });
    for (HDC h : all) {
        delete t.dcs.get(h);
        t.dcs.remove(h);
    }
}

}  // namespace kit
