#include "module-ui/store/SdhStoreClasses.h"

#include <cstring>

namespace {

int copyText(char* out, const char* text)
{
    if (out)
        std::strcpy(out, text);
    return 0;
}

}  // namespace

CSdhStore_HtmlResult::CSdhStore_HtmlResult(int portId) : CKestaStore_HtmlResult(portId) {}

int CSdhStore_HtmlResult::getModRsltSavePref(char* out)
{
    return copyText(out, "brenn-rslt");
}

#define SDH_HTML_RESULT(Class, Type, Path)                     \
    Class::Class(int portId) : CSdhStore_HtmlResult(portId) {} \
    int Class::getStoreType()                                  \
    {                                                          \
        return Type;                                           \
    }                                                          \
    int Class::getSavePath(char* out)                          \
    {                                                          \
        return copyText(out, Path);                            \
    }
#include "module-ui/store/SdhHtmlResults.def"
#undef SDH_HTML_RESULT

CSdhStore_Profile::CSdhStore_Profile(int portId) : CKestaStore_Profile(portId) {}

int CSdhStore_Profile::getModProfSavePref(char* out)
{
    return copyText(out, "brenn-prof");
}

CSdhStore_Result::CSdhStore_Result(int portId) : CKestaStore_Result(portId) {}

int CSdhStore_Result::getModRsltSavePref(char* out)
{
    return copyText(out, "brenn-rslt");
}
