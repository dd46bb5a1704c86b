#include "control/CMapvexCtrl.h"

#include "control/FOPAutoFiles.h"

BOOL CMapvexCtrl::ReadDocument(LPCTSTR lpszFileName)
{
    return FOPAutoFiles::Read(GetAutoTarget(), lpszFileName);
}

BOOL CMapvexCtrl::WriteDocument(LPCTSTR lpszFileName)
{
    return FOPAutoFiles::Write(GetAutoTarget(), lpszFileName);
}

void CMapvexCtrl::ExportDrawing()
{
    FOPAutoFiles::Export(GetAutoTarget());
}

void CMapvexCtrl::ExportAsBitmapFile(LPCTSTR strFile)
{
    FOPAutoFiles::ExportAsBitmapFile(GetAutoTarget(), strFile);
}

void CMapvexCtrl::ExportAsEMFFile(LPCTSTR strFile)
{
    FOPAutoFiles::ExportAsEMFFile(GetAutoTarget(), strFile);
}

long CMapvexCtrl::SaveToImage()
{
    return FOPAutoFiles::SaveToImage(GetAutoTarget());
}

long CMapvexCtrl::LoadFromImage(long hEmf, short xStart, short yStart)
{
    return FOPAutoFiles::LoadFromImage(GetAutoTarget(), hEmf, xStart, yStart);
}

long CMapvexCtrl::SaveMemory(long* xlen)
{
    return FOPAutoFiles::SaveMemory(GetAutoTarget(), xlen);
}

void CMapvexCtrl::LoadMemory(long hMem, long* xlen)
{
    FOPAutoFiles::LoadMemory(GetAutoTarget(), hMem, xlen);
}

BOOL CMapvexCtrl::SaveMemory2(LPCTSTR filename, long pData, long nSize)
{
    return FOPAutoFiles::SaveMemory2(GetAutoTarget(), filename, pData, nSize);
}

long CMapvexCtrl::LoadMemory2(LPCTSTR filename, long lpData)
{
    return FOPAutoFiles::LoadMemory2(GetAutoTarget(), filename, lpData);
}

void CMapvexCtrl::InsertOleShape()
{
    FOPAutoFiles::InsertOleShape(GetAutoTarget());
}

void CMapvexCtrl::ShowOpenFileDialog()
{
    FOPAutoFiles::Nothing(GetAutoTarget());
}

void CMapvexCtrl::ShowSaveFileDialog()
{
    FOPAutoFiles::Nothing(GetAutoTarget());
}

void CMapvexCtrl::ShowTemplateOpenDialog()
{
    FOPAutoFiles::Nothing(GetAutoTarget());
}

void CMapvexCtrl::ShowSaveTemplateDialog()
{
    FOPAutoFiles::Nothing(GetAutoTarget());
}

void CMapvexCtrl::ShowOptionDialog()
{
    FOPAutoFiles::Nothing(GetAutoTarget());
}

void CMapvexCtrl::DoSetDBName()
{
    FOPAutoFiles::Nothing(GetAutoTarget());
}

void CMapvexCtrl::OnNewFile()
{
    FOPAutoFiles::Nothing(GetAutoTarget());
}

BOOL CMapvexCtrl::LoadVxgFromFile(LPCTSTR lpszFileName)
{
    return FOPAutoFiles::LoadVxgFromFile(GetAutoTarget(), lpszFileName);
}

void CMapvexCtrl::SaveToVxgFile(LPCTSTR lpszFileName)
{
    FOPAutoFiles::SaveToVxgFile(GetAutoTarget(), lpszFileName);
}

BOOL CMapvexCtrl::SaveTemplateToFile(LPCTSTR strFile)
{
    return FOPAutoFiles::NotDone(GetAutoTarget());
}

BOOL CMapvexCtrl::LoadTemplateFromFile(LPCTSTR strFile)
{
    return FOPAutoFiles::NotDone(GetAutoTarget());
}
