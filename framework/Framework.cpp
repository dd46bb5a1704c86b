#include "framework/Framework.h"

#include <cstdarg>
#include <cstdio>

void AfxTrace(LPCSTR format, ...)
{
    char buf[512];
    va_list args;
    va_start(args, format);
    _vsnprintf(buf, sizeof buf - 1, format, args);
    va_end(args);
    buf[sizeof buf - 1] = 0;
    OutputDebugStringA(buf);
}

BOOL AfxAssertFailedLine(LPCSTR file, int line)
{
    char buf[300];
    _snprintf(buf, sizeof buf - 1, "Assertion failed: %s(%d)\n", file, line);
    buf[sizeof buf - 1] = 0;
    OutputDebugStringA(buf);
    return FALSE;
}
