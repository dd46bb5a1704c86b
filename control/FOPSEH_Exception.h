#pragma once
// Structured (processor) exceptions as ordinary exceptions: the module's
// translator throws an FOPSEH_Exception with the exception's code and the
// information the system passed.

#include "framework/Framework.h"

class MVX_API FOPSEH_Exception
{
public:
    FOPSEH_Exception(unsigned int nCode, EXCEPTION_POINTERS* pInfo) : m_nCode(nCode), m_pInfo(pInfo) {}

    unsigned int GetCode() const { return m_nCode; }
    EXCEPTION_POINTERS* GetInfo() const { return m_pInfo; }

private:
    unsigned int m_nCode;
    EXCEPTION_POINTERS* m_pInfo;
};

// The translator: throws FOPSEH_Exception(nCode, pInfo).
MVX_API void __cdecl FOPTranslateSEH(unsigned int nCode, EXCEPTION_POINTERS* pInfo);
// Installs the translator for the calling thread, keeping the one it
// replaces in a thread-local slot; restoring puts that one back.
MVX_API void FOPInstallSETranslator();
MVX_API void FOPRestoreSETranslator();
