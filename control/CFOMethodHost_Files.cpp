#include "control/CFOMethodHost.h"

#include "control/FOPAutoFiles.h"

BOOL CFOMethodHost::ReadDocument(LPCTSTR lpszFileName)
{
    return FOPAutoFiles::Read(GetAutoTarget(), lpszFileName);
}

BOOL CFOMethodHost::WriteDocument(LPCTSTR lpszFileName)
{
    return FOPAutoFiles::Write(GetAutoTarget(), lpszFileName);
}

void CFOMethodHost::ExportDrawing()
{
    FOPAutoFiles::Export(GetAutoTarget());
}

void CFOMethodHost::ExportAsBitmapFile(LPCTSTR strFile)
{
    FOPAutoFiles::ExportAsBitmapFile(GetAutoTarget(), strFile);
}

void CFOMethodHost::ExportAsEMFFile(LPCTSTR strFile)
{
    FOPAutoFiles::ExportAsEMFFile(GetAutoTarget(), strFile);
}

BOOL CFOMethodHost::LoadVxgFromFile(LPCTSTR lpszFileName)
{
    return FOPAutoFiles::LoadVxgFromFile(GetAutoTarget(), lpszFileName);
}

void CFOMethodHost::SaveToVxgFile(LPCTSTR lpszFileName)
{
    FOPAutoFiles::SaveToVxgFile(GetAutoTarget(), lpszFileName);
}

BOOL CFOMethodHost::LoadNewTrsFile(LPCTSTR lpszPath)
{
    return FOPAutoFiles::LoadNewTrsFile(GetAutoTarget(), this, lpszPath);
}

long CFOMethodHost::AddShapeByTrs(long x, long y, long nWidth, long nHeight, LPCTSTR lpszKey)
{
    return FOPAutoFiles::AddShapeByTrs(GetAutoTarget(), this, x, y, nWidth, nHeight, lpszKey);
}
