#include "gis/CGeovoUnitArray.h"

#include <cstdio>

BOOL CGeovoUnitArray::SaveXml(const CString& strFolder) const
{
    if (GetSize() == 0)
        return TRUE;
    CString path = strFolder + "units.xml";
    FILE* f = std::fopen(path, "w");
    if (!f)
        return FALSE;
    std::fprintf(f, "<?xml version=\"1.0\"?>\n<units>\n");
    for (int i = 0; i < GetSize(); i++) {
        CString name = GetAt(i).strName;
        name.Replace("&", "&amp;");
        name.Replace("<", "&lt;");
        name.Replace("\"", "&quot;");
        std::fprintf(f, "  <unit name=\"%s\" factor=\"%.17g\"/>\n", static_cast<LPCTSTR>(name), GetAt(i).fFactor);
    }
    std::fprintf(f, "</units>\n");
    return std::fclose(f) == 0;
}
