#include "control/FOPSEH_Exception.h"

namespace {

typedef void(__cdecl* SETranslator)(unsigned int, EXCEPTION_POINTERS*);
typedef SETranslator(__cdecl* SetTranslatorFn)(SETranslator);

// The run time's _set_se_translator, which it exports under its C++ name
// only; null when it has none.
SetTranslatorFn RuntimeSetTranslator()
{
#ifdef _WIN64
    static const char kName[] = "?_set_se_translator@@YAP6AXIPEAU_EXCEPTION_POINTERS@@@ZP6AXI0@Z@Z";
#else
    static const char kName[] = "?_set_se_translator@@YAP6AXIPAU_EXCEPTION_POINTERS@@@ZP6AXI0@Z@Z";
#endif
    static const SetTranslatorFn fn = [] {
        HMODULE crt = ::GetModuleHandleA("msvcrt.dll");
        return crt ? reinterpret_cast<SetTranslatorFn>(reinterpret_cast<void*>(::GetProcAddress(crt, kName)))
                   : nullptr;
    }();
    return fn;
}

// The translator each thread had before the module's.
thread_local SETranslator t_previous = nullptr;
thread_local bool t_installed = false;

} // namespace

void __cdecl FOPTranslateSEH(unsigned int nCode, EXCEPTION_POINTERS* pInfo)
{
    throw FOPSEH_Exception(nCode, pInfo);
}

void FOPInstallSETranslator()
{
    SetTranslatorFn setTranslator = RuntimeSetTranslator();
    if (!setTranslator)
        return;
    SETranslator previous = setTranslator(FOPTranslateSEH);
    // Installing twice must not make the module's own translator the one
    // to restore.
    if (!t_installed)
        t_previous = previous;
    t_installed = true;
}

void FOPRestoreSETranslator()
{
    if (!t_installed)
        return;
    RuntimeSetTranslator()(t_previous);
    t_previous = nullptr;
    t_installed = false;
}
