#pragma once
// A drop target for any window. Each drag event goes to a callback when
// one is set, else to the window as a message (0x8001 to 0x8006) in the
// message mode, else to the framework; a toolbox page window or a canvas
// registered as the owner gets the events forwarded as well. It works with
// the shell's drag-image helper of the target side where there is one,
// keeps the effects the source allows and prefers, and reads text, file
// names, bitmaps and raw data from the dropped data. Everything read from
// the data object is another program's and is bounds-checked.

#include "framework/COleDropTarget.h"
#include "framework/CString.h"

#include <shlobj.h>

#include <vector>

class CFOPCanvasCore;

// Messages of the message mode; the word parameter is the COleDataObject
// (0x8001 to 0x8005) and the long parameter a FOP_DRAGDROP_RECORD.
enum
{
    FOP_WM_DRAGENTER = 0x8001,
    FOP_WM_DRAGLEAVE = 0x8002,
    FOP_WM_DRAGOVER = 0x8003,
    FOP_WM_DROPEX = 0x8004,
    FOP_WM_DROP = 0x8005,
    FOP_WM_DRAGSCROLL = 0x8006
};

struct FOP_DRAGDROP_RECORD
{
    DWORD dwKeyState;   // enter and over only
    LONG x;
    LONG y;
    DWORD dwEffect;     // the default effect (0x8004) or the effect (0x8005)
    DWORD dwEffectList; // 0x8004 only
};

typedef DROPEFFECT (*FOPOnDragEnterFunc)(CWnd*, COleDataObject*, DWORD, CPoint);
typedef DROPEFFECT (*FOPOnDragOverFunc)(CWnd*, COleDataObject*, DWORD, CPoint);
typedef DROPEFFECT (*FOPOnDropExFunc)(CWnd*, COleDataObject*, DROPEFFECT, DROPEFFECT, CPoint);
typedef BOOL (*FOPOnDropFunc)(CWnd*, COleDataObject*, DROPEFFECT, CPoint);
typedef void (*FOPOnDragLeaveFunc)(CWnd*);
typedef DROPEFFECT (*FOPOnDragScrollFunc)(CWnd*, DWORD, CPoint);
typedef void (*FOPOnScrollFunc)(CWnd*, int, int);

class MVX_API CFOOleDropTargetEx : public COleDropTarget
{
    DECLARE_DYNAMIC(CFOOleDropTargetEx)
public:
    CFOOleDropTargetEx();
    ~CFOOleDropTargetEx() override;

    // The owner decides the forwarding (a toolbox page window or a
    // canvas); the caller registers the window itself.
    BOOL SetRegWnd(CObject* pOwner);
    // The canvas is no CObject: it has an owner slot of its own.
    BOOL SetRegWnd(CFOPCanvasCore* pCanvas);
    void SetUseMsg(BOOL bUse = TRUE) { m_bUseMsg = bUse; }
    void SetScrollMode(DWORD dwMode, FOPOnScrollFunc pScroll = nullptr)
    {
        m_dwScrollMode = dwMode;
        m_pOnScroll = pScroll;
    }
    void SetOnDragEnter(FOPOnDragEnterFunc p) { m_pOnDragEnter = p; }
    void SetOnDragOver(FOPOnDragOverFunc p) { m_pOnDragOver = p; }
    void SetOnDropEx(FOPOnDropExFunc p) { m_pOnDropEx = p; }
    void SetOnDrop(FOPOnDropFunc p) { m_pOnDrop = p; }
    void SetOnDragLeave(FOPOnDragLeaveFunc p) { m_pOnDragLeave = p; }
    void SetOnDragScroll(FOPOnDragScrollFunc p) { m_pOnDragScroll = p; }

    DROPEFFECT GetPreferredDropEffect() const { return m_dwPreferredEffect; }
    BOOL IsTextAllowed() const { return m_bTextAllowed; }
    BOOL CanShowDescription() const { return m_bCanShowDescription; }
    DROPEFFECT GetDropEffects() const { return m_dwDropEffects; }
    BOOL GetUseFO_DROPDESCRIPTION() const { return m_bUseDropDescription; }
    BOOL SetDropInsertText(LPCWSTR lpszText) { return FALSE; }
    void ClearStateFlags();

    DROPEFFECT OnDragEnter(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) override;
    DROPEFFECT OnDragOver(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) override;
    void OnDragLeave(CWnd* pWnd) override;
    DROPEFFECT OnDropEx(CWnd* pWnd, COleDataObject* pDataObject, DROPEFFECT dropDefault, DROPEFFECT dropList,
                        CPoint point) override;
    BOOL OnDrop(CWnd* pWnd, COleDataObject* pDataObject, DROPEFFECT dropEffect, CPoint point) override;
    DROPEFFECT OnDragScroll(CWnd* pWnd, DWORD dwKeyState, CPoint point) override;
    virtual void OnPostDrop(COleDataObject* pDataObject, DROPEFFECT dropEffect, CPoint point);

    // The effect the keys ask for, and one effect the source allows.
    DROPEFFECT GetDropEffect(DWORD dwKeyState, DROPEFFECT dwDefault = DROPEFFECT_MOVE) const;
    DROPEFFECT FilterDropEffect(DROPEFFECT dropEffect) const;
    void SetScrollPos(const CWnd* pWnd, int nDelta, int nBar) const;
    DROPEFFECT DoDefaultScroll(CWnd* pWnd, DWORD dwKeyState, CPoint point) { return DROPEFFECT_SCROLL; }

    // Text; strings from new[], the caller's.
    static CLIPFORMAT GetBestTextFormat(COleDataObject* pDataObject);
    static UINT GetCodePage(COleDataObject* pDataObject, CLIPFORMAT cfFormat);
    static LPSTR GetString(CLIPFORMAT cfFormat, COleDataObject* pDataObject, UINT nCP = 0);
    static LPSTR GetText(COleDataObject* pDataObject);
    static size_t GetCharCount(COleDataObject* pDataObject, unsigned* pnLines = nullptr);
    static size_t GetCharCount(CLIPFORMAT cfFormat, COleDataObject* pDataObject, unsigned* pnLines, UINT nCP = 0);
    static LPBYTE GetHtmlData(COleDataObject* pDataObject, size_t* pnSize);
    static LPSTR GetHtmlString(COleDataObject* pDataObject) { return nullptr; }
    static LPSTR GetHtmlUtf8String(COleDataObject* pDataObject) { return nullptr; }

    // File names of a file drop list.
    static unsigned GetFileNameCount(COleDataObject* pDataObject);
    static CString GetSingleFileName(COleDataObject* pDataObject);
    static size_t GetFileListAsTextLength(COleDataObject* pDataObject, unsigned* pnCount = nullptr);
    static LPSTR GetFileListAsText(COleDataObject* pDataObject);
    // The names of a file drop list of nSize bytes, narrow or wide; FALSE
    // for a list that does not fit its block.
    static BOOL ParseFileList(const void* pData, size_t nSize, std::vector<CString>& names);

    // Pictures; the caller deletes them.
    static HBITMAP GetBitmap(COleDataObject* pDataObject);
    static HBITMAP GetBitmapFromDIB(COleDataObject* pDataObject);
    static HBITMAP GetBitmapFromDDB(COleDataObject* pDataObject);
    static HPALETTE GetPalette(COleDataObject* pDataObject);
    static HBITMAP GetBitmapFromImage(COleDataObject* pDataObject);
    static HBITMAP GetDragImageBitmap(COleDataObject* pDataObject);
    // A packed DIB of nSize bytes as a screen bitmap; null when it does not
    // hold what its header says.
    static HBITMAP BitmapFromPackedDib(const void* pData, size_t nSize);
    static HBITMAP BitmapFromDragImageBits(const void* pData, size_t nSize);

    // Raw data: a buffer from new[] (GetData) or a movable block.
    static LPBYTE GetData(COleDataObject* pDataObject, CLIPFORMAT cfFormat, size_t& nSize,
                          LPFORMATETC lpFormatEtc = nullptr);
    static HGLOBAL GetDataAsGlobal(COleDataObject* pDataObject, CLIPFORMAT cfFormat, size_t& nSize,
                                   LPFORMATETC lpFormatEtc = nullptr);

    DWORD m_dwDropFlags[2] = {0, 0};
    CObject* m_pRegOwner = nullptr;
    CFOPCanvasCore* m_pRegCanvas = nullptr;
    BOOL m_bUseMsg = FALSE;
    DWORD m_dwScrollMode = 0;
    IDropTargetHelper* m_pDropTargetHelper = nullptr;
    FOPOnDragEnterFunc m_pOnDragEnter = nullptr;
    FOPOnDragOverFunc m_pOnDragOver = nullptr;
    FOPOnDropExFunc m_pOnDropEx = nullptr;
    FOPOnDropFunc m_pOnDrop = nullptr;
    FOPOnDragLeaveFunc m_pOnDragLeave = nullptr;
    FOPOnDragScrollFunc m_pOnDragScroll = nullptr;
    FOPOnScrollFunc m_pOnScroll = nullptr;
    BOOL m_bCanShowDescription = FALSE;
    BOOL m_bUseDropDescription = FALSE;
    bool m_bOver = false;
    bool m_bEntered = false;
    bool m_bSourceShowsImage = false;
    bool m_bTextAllowed = false;
    DROPEFFECT m_dwPreferredEffect = 0;
    // Before the first drag every effect counts as allowed.
    DROPEFFECT m_dwDropEffects = DROPEFFECT_COPY | DROPEFFECT_MOVE | DROPEFFECT_LINK;

protected:
    BEGIN_INTERFACE_PART(DropTargetEx, IDropTarget)
        HRESULT STDMETHODCALLTYPE DragEnter(IDataObject* pDataObj, DWORD grfKeyState, POINTL pt, DWORD* pdwEffect) override;
        HRESULT STDMETHODCALLTYPE DragOver(DWORD grfKeyState, POINTL pt, DWORD* pdwEffect) override;
        HRESULT STDMETHODCALLTYPE DragLeave() override;
        HRESULT STDMETHODCALLTYPE Drop(IDataObject* pDataObj, DWORD grfKeyState, POINTL pt, DWORD* pdwEffect) override;
    END_INTERFACE_PART(DropTargetEx)
    DECLARE_INTERFACE_MAP()
};
