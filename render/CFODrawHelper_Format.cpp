#include "render/CFODrawHelper.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

int CFODrawHelper::sprintf(char* buffer, UINT size, LPCSTR format, ...)
{
    if (!buffer || size == 0)
        return 0;
    va_list args;
    va_start(args, format);
    const int n = ::vsnprintf(buffer, size, format, args);
    va_end(args);
    buffer[size - 1] = '\0';
    if (n < 0)
        return int(::strlen(buffer));
    return n < int(size) ? n : int(size) - 1;
}
