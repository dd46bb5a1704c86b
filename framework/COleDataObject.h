#pragma once
// The reading side of data transfer: wraps the IDataObject of the clipboard
// or of a drop and fetches formats from it.

#include "framework/AfxOle.h"

class CFile;

class MVX_API COleDataObject
{
public:
    COleDataObject();
    ~COleDataObject();

    // Wraps an interface; with bAutoRelease the wrapper releases it (it
    // does not add a reference of its own). Any earlier one is released.
    void Attach(LPDATAOBJECT lpDataObject, BOOL bAutoRelease = TRUE);
    // Gives the interface back without releasing it.
    LPDATAOBJECT Detach();
    void Release();
    // Wraps what the clipboard holds now; FALSE when OLE cannot reach it.
    BOOL AttachClipboard();
    LPDATAOBJECT GetIDataObject(BOOL bAddRef);

    // lpFormatEtc, when given, says aspect, index and media; its format is
    // replaced by cfFormat. Without it any medium of the content will do.
    BOOL IsDataAvailable(CLIPFORMAT cfFormat, LPFORMATETC lpFormatEtc = nullptr);
    // Fills lpStgMedium, which the caller releases (ReleaseStgMedium).
    BOOL GetData(CLIPFORMAT cfFormat, LPSTGMEDIUM lpStgMedium, LPFORMATETC lpFormatEtc = nullptr);
    // A block of the caller's own (GlobalFree); null when the format is not
    // there in global memory.
    HGLOBAL GetGlobalData(CLIPFORMAT cfFormat, LPFORMATETC lpFormatEtc = nullptr);
    // The data as a file in memory, read from its start, whatever medium
    // held it (global memory, a stream or a named file); the caller
    // deletes it. Null when the format is not there or cannot be read.
    CFile* GetFileData(CLIPFORMAT cfFormat, LPFORMATETC lpFormatEtc = nullptr);

protected:
    LPDATAOBJECT m_lpDataObject;
    BOOL m_bAutoRelease;

private:
    COleDataObject(const COleDataObject&) = delete;
    COleDataObject& operator=(const COleDataObject&) = delete;
};
