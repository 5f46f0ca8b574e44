#include "platform/kit/src/Classes.h"
#include "platform/kit/src/Ctrl.h"  // stock classes

#include "kit/ext_api.h"

#include <cstring>
#include <map>
#include <mutex>
#include <new>
#include <string>

namespace kit {

namespace {

struct ClassTable {
    std::mutex mu;
    std::map<std::string, CClassInfo> classes;  // key: lower-case name
};

ClassTable& table()
{
    static ClassTable* t = new ClassTable;
    return *t;
}

// Lower-case key, or empty for a name the table cannot hold.
std::string keyOf(const char* name)
{
    if (!name)
        return std::string();
    size_t n = std::strlen(name);
    if (n == 0 || n > MAX_CLASSNAME_LEN)
        return std::string();
    std::string k(name, n);
    for (char& c : k)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return k;
}

}  // namespace

bool findClass(const char* name, CClassInfo& out)
{
    std::string k = keyOf(name);
    if (k.empty())
        return false;
    ClassTable& t = table();
    std::lock_guard<std::mutex> lk(t.mu);
    auto it = t.classes.find(k);
    if (it == t.classes.end())
        return false;
    out = it->second;
    return true;
}

void clearClasses()
{
    ClassTable& t = table();
    std::lock_guard<std::mutex> lk(t.mu);
    t.classes.clear();
}

bool initControlClass()
{
    clearClasses();
    // ---- stock classes: "static", then "trackbar" ----
    if (!registerStockClasses())
        return false;
    // ---- end stock classes ----
    return kitx_register_classes() != FALSE;
}

}  // namespace kit

using namespace kit;

extern "C" int AddNewControlClass(PWNDCLASS pWndClass)
{
    // A class without a procedure could never deliver a message.
    if (!pWndClass || !pWndClass->WinProc)
        return ERR_INV_CLASSNAME;
    std::string k = keyOf(pWndClass->spClassName);
    if (k.empty())
        return ERR_INV_CLASSNAME;
    CClassInfo info;
    info.style = pWndClass->dwStyle;
    info.exStyle = pWndClass->dwExStyle;
    info.bkColor = pWndClass->iBkColor;
    info.proc = pWndClass->WinProc;
    info.addData = pWndClass->dwAddData;
    ClassTable& t = table();
    std::lock_guard<std::mutex> lk(t.mu);
    if (t.classes.count(k))
        return ERR_CLASS_EXISTS;
    try {
        t.classes.emplace(k, info);
    } catch (const std::bad_alloc&) {
        return ERR_NO_MEMORY;
    }
    return ERR_OK;
}

extern "C" BOOL UnregisterWindowClass(const char* szClassName)
{
    std::string k = keyOf(szClassName);
    if (k.empty())
        return FALSE;
    ClassTable& t = table();
    std::lock_guard<std::mutex> lk(t.mu);
    return t.classes.erase(k) ? TRUE : FALSE;
}
