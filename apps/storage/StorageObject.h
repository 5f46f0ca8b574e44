// What the operations of storage share: the store object of one operation,
// cleared and deleted when the operation ends, and the texts every answer
// line begins with.
#pragma once

#include "store/StoreOBJ_base.h"

#include <memory>
#include <string>

class CKestaStoreManager;

struct SStoreObjDone {
    void operator()(CStoreOBJ_base* obj) const
    {
        obj->cleanup();
        delete obj;
    }
};
using StoreObjPtr = std::unique_ptr<CStoreOBJ_base, SStoreObjDone>;

// The manager's object of the pair; null without a manager or object.
StoreObjPtr kesta_cgi_alloc(CKestaStoreManager* manager, int port, int type);
// Loads name, or the built-in default for "Default" of a type that has
// one: 0, 21 not loaded, 22 the default not made.
int kesta_cgi_load_or_default(CStoreOBJ_base* obj, const char* name);

// Module, mode, port key and type key, escaped for the answer's form.
struct SAnswerHead {
    SAnswerHead(int port, int type);
    std::string module;
    std::string mode;
    std::string port;
    std::string type;
};
