#pragma once
// The file entries of the two automation surfaces: documents read and
// written through the model's archive, screen files through the canvas,
// the drawing as a memory block or an enhanced metafile, a metafile taken
// back as a picture shape, exports, and the host's toolbox page. A control
// that a container made safe for untrusted callers refuses every entry that
// names a file or an address (E_ACCESSDENIED).

#include "control/FOPAutoTarget.h"

#include <oleauto.h>

class CFOMethodHost;

class FOPAutoFiles
{
public:
    static BOOL Read(const FOPAutoTarget& t, LPCTSTR lpszFileName);
    static BOOL Write(const FOPAutoTarget& t, LPCTSTR lpszFileName);
    static void Export(const FOPAutoTarget& t);
    static void ExportAsBitmapFile(const FOPAutoTarget& t, LPCTSTR strFile);
    static void ExportAsEMFFile(const FOPAutoTarget& t, LPCTSTR strFile);
    // The whole drawing in a new memory metafile owned by the caller; 0 on failure.
    static long SaveToImage(const FOPAutoTarget& t);
    // A picture shape that takes over hEmf, inserted with undo; its handle or 0.
    static long LoadFromImage(const FOPAutoTarget& t, long hEmf, short xStart, short yStart);
    static long SaveMemory(const FOPAutoTarget& t, long* xlen);
    static void LoadMemory(const FOPAutoTarget& t, long hMem, long* xlen);
    static BOOL SaveMemory2(const FOPAutoTarget& t, LPCTSTR filename, long pData, long nSize);
    static long LoadMemory2(const FOPAutoTarget& t, LPCTSTR filename, long lpData);
    static void InsertOleShape(const FOPAutoTarget& t);
    static BOOL LoadVxgFromFile(const FOPAutoTarget& t, LPCTSTR lpszFileName);
    static void SaveToVxgFile(const FOPAutoTarget& t, LPCTSTR lpszFileName);
    static BOOL LoadNewTrsFile(const FOPAutoTarget& t, CFOMethodHost* pHost, LPCTSTR lpszPath);
    static long AddShapeByTrs(const FOPAutoTarget& t, CFOMethodHost* pHost, long x, long y, long nWidth,
                              long nHeight, LPCTSTR lpszKey);
    static void Nothing(const FOPAutoTarget& t);
    // FALSE, doing nothing.
    static BOOL NotDone(const FOPAutoTarget& t);
    static BOOL Refuse(const FOPAutoTarget& t);
};
