// The canvas rendered into images: the whole page area, a logical rectangle
// or one tile, written as BMP or JPEG; the shapes as an enhanced metafile.
// Exports write a temporary file beside the target and rename it over the
// target only when the whole file was written.
#include "canvas/CFOPCanvasCore.h"

#include "canvas/CFOPRulerBar.h"
#include "formats/CFOImageJPEG.h"
#include "framework/CDC.h"
#include "framework/CException.h"
#include "framework/CFile.h"
#include "model/CFODataModel.h"
#include "model/CFOFormProperties.h"
#include "render/CFODrawHelper.h"
#include "render/FOGlobalData.h"
#include "resources/CanvasPrintRes.h"
#include "ui/dialogs/CFOFileExportDialog.h"

#include <vector>

namespace {

// The temporary context and bitmap of one rendering; everything is freed,
// the bitmap deselected first, and ImageDrawing cleared when it goes.
class ImageFrame
{
public:
    ImageFrame(CFOPCanvasCore& c, CDC* pDC) : m_c(c)
    {
        m_c.ImageDrawing = 1;
        m_hScreen = ::GetDC(nullptr);
        m_screen.Attach(m_hScreen);
        m_pTarget = pDC ? pDC : &m_screen;
    }
    ~ImageFrame()
    {
        if (m_hOld)
            ::SelectObject(m_mem.m_hDC, m_hOld);
        m_bitmap.DeleteObject();
        m_mem.DeleteDC();
        m_c.ImageDrawing = 0;
        m_screen.Detach();
        ::ReleaseDC(nullptr, m_hScreen);
    }
    CDC* Target() { return m_pTarget; }
    // FALSE when no bitmap of the size can be made.
    BOOL Create(long cx, long cy)
    {
        if (cx <= 0 || cy <= 0 || !m_mem.CreateCompatibleDC(m_pTarget))
            return FALSE;
        if (!m_bitmap.Attach(CFODrawHelper::CreateVirDevBitmap(m_pTarget, cx, cy, 24)))
            return FALSE;
        m_hOld = ::SelectObject(m_mem.m_hDC, m_bitmap.GetSafeHandle());
        return TRUE;
    }
    CDC* Mem() { return &m_mem; }
    CBitmap* Bitmap() { return &m_bitmap; }

private:
    CFOPCanvasCore& m_c;
    HDC m_hScreen = nullptr;
    CDC m_screen;
    CDC* m_pTarget = nullptr;
    CDC m_mem;
    CBitmap m_bitmap;
    HGDIOBJ m_hOld = nullptr;
};

// The rulers' thickness in logical units, when they show.
CSize RulerOffset(CFOPCanvasCore& c)
{
    CFOPRulerBar* pRuler = c.GetHorzRuler();
    const int r = pRuler && pRuler->IsVisible() ? c.GetFixRulerSize() : 0;
    CSize o = c.IsRulerVisible() ? CSize(r, r) : CSize(0, 0);
    c.FODPtoLP(&o);
    return o;
}

// Puts the source rectangle's top-left at the memory context's origin and
// prepares the context so.
void ShiftOrigin(CFOPCanvasCore& c, CDC* pMem, const CRect& rc, long H)
{
    const CSize o = RulerOffset(c);
    const long y = c.GetCanvasAxisDirection() == -1 ? rc.top + (H - o.cy) : rc.top + o.cy;
    c.SetLogOrigin(int(rc.left + o.cx), int(y));
    c.PrepareDrawDC(pMem, FALSE);
}

CRect PageArea(CFOPCanvasCore& c)
{
    const CSize V = c.GetVirtualSize();
    const CPoint P = c.GetVirtualOrigin();
    return CRect(P.x, P.y, P.x + V.cx + 10, P.y + V.cy + 10);
}

// Writes through a temporary file in the target's folder and renames it
// over the target; the temporary goes on any failure.
template <class Write> int WriteReplacing(const char* lpszPath, Write write)
{
    if (!lpszPath || !*lpszPath)
        return FALSE;
    char full[MAX_PATH];
    const DWORD n = ::GetFullPathNameA(lpszPath, MAX_PATH, full, nullptr);
    if (n == 0 || n >= MAX_PATH)
        return FALSE;
    char folder[MAX_PATH];
    lstrcpynA(folder, full, MAX_PATH);
    char* slash = nullptr;
    for (char* p = folder; *p; p = ::CharNextA(p))
        if (*p == '\\' || *p == '/')
            slash = p;
    if (!slash)
        return FALSE;
    slash[1] = 0;
    char temp[MAX_PATH];
    if (!::GetTempFileNameA(folder, "mvx", 0, temp))
        return FALSE;
    BOOL bOk = FALSE;
    try {
        bOk = write(temp);
    } catch (CException* e) {
        e->Delete();
        bOk = FALSE;
    }
    if (bOk && ::MoveFileExA(temp, full, MOVEFILE_REPLACE_EXISTING | MOVEFILE_COPY_ALLOWED))
        return TRUE;
    ::DeleteFileA(temp);
    return FALSE;
}

class WaitCursor
{
public:
    WaitCursor() : m_hOld(::SetCursor(::LoadCursor(nullptr, IDC_WAIT))) {}
    ~WaitCursor() { ::SetCursor(m_hOld); }

private:
    HCURSOR m_hOld;
};

enum ImageKind { ImageBmp, ImageJpeg };

template <class Render> int ExportImage(const char* lpszPath, ImageKind kind, Render render)
{
    WaitCursor wait;
    CFOImageJPEG image;
    if (!render(image))
        return FALSE;
    return WriteReplacing(lpszPath, [&](const char* lpszTemp) -> BOOL {
        return kind == ImageBmp ? image.Save(CString(lpszTemp)) : image.SaveToJpeg(lpszTemp);
    });
}

} // namespace

int CFOPCanvasCore::DoDrawImage(CFOBitmap* pImage, CDC* pDC)
{
    if (!pImage || !m_pCurrentModel)
        return FALSE;
    ImageFrame frame(*this, pDC);
    const CSize V = GetVirtualSize();
    const CRect R = PageArea(*this);
    CDC* D = frame.Target();
    PrepareDrawDC(D, FALSE);
    SIZE sz = {V.cx + 10, V.cy + 10};
    D->LPtoDP(&sz);
    if (sz.cx < 0)
        sz.cx = -sz.cx;
    if (sz.cy < 0)
        sz.cy = -sz.cy;
    if (!frame.Create(sz.cx, sz.cy))
        return FALSE;
    const CPoint L = GetLogOrigin();
    ShiftOrigin(*this, frame.Mem(), R, V.cy + 10);
    m_pCurrentModel->m_rcInvalid = FOPRect(R);
    m_pCurrentModel->DoGenInViewLinks(FOPRect(R));
    CRect rcBack = R;
    DoDrawBackGround(frame.Mem(), rcBack);
    if (m_nAxisDirection == -1)
        gfxData.m_bMirroredAxis = TRUE;
    m_pCurrentModel->OnDrawShapeNormal(frame.Mem());
    SetLogOrigin(L);
    const BOOL bMade = pImage->MakeNewBitmap(frame.Mem(), frame.Bitmap());
    m_pCurrentModel->DoClearInViewLinks();
    gfxData.m_bMirroredAxis = FALSE;
    return bMade;
}

int CFOPCanvasCore::DoDrawPartOfCanvas(CFOBitmap* pImage, CDC* pDC, const FOPRect& rc)
{
    if (!pImage || !m_pCurrentModel)
        return FALSE;
    const CSize V = GetVirtualSize();
    CRect R(rc);
    R.NormalizeRect();
    if (!R.IntersectRect(R, PageArea(*this)))
        return FALSE;
    ImageFrame frame(*this, pDC);
    // The logical size taken as pixels.
    if (!frame.Create(R.Width(), R.Height()))
        return FALSE;
    const CPoint L = GetLogOrigin();
    ShiftOrigin(*this, frame.Mem(), R, V.cy + 10);
    SetLogOrigin(L);

    CFOFormProperties* pForm = m_pCurrentModel->GetDefaultProperty();
    const BOOL bGrid = pForm ? pForm->IsGrid() : FALSE;
    const BOOL bMargin = pForm ? pForm->HasMargin() : FALSE;
    const BOOL bPorts = m_pCurrentModel->IsPortShow();
    if (pForm) {
        pForm->ShowGrid(FALSE);
        m_pCurrentModel->OnModelPropertyChange(2012, pForm);
        pForm->ShowMargin(FALSE);
        m_pCurrentModel->OnModelPropertyChange(2008, pForm);
    }
    m_pCurrentModel->ShowPort(FALSE);
    m_pCurrentModel->m_rcInvalid = FOPRect(R);
    m_pCurrentModel->DoGenInViewLinks(FOPRect(R));
    OnNewDrawPartBitmap(frame.Mem(), FOPRect(R));
    m_pCurrentModel->DoClearInViewLinks();
    const BOOL bMade = pImage->MakeNewBitmap(frame.Mem(), frame.Bitmap());
    if (pForm) {
        pForm->ShowGrid(bGrid);
        m_pCurrentModel->OnModelPropertyChange(2012, pForm);
        pForm->ShowMargin(bMargin);
        m_pCurrentModel->OnModelPropertyChange(2008, pForm);
    }
    m_pCurrentModel->ShowPort(bPorts);
    return bMade;
}

int CFOPCanvasCore::DoDrawPartImage(CFOBitmap* pImage, CDC* pDC, const int& nPart, const FOPSize& size)
{
    if (!pImage || !m_pCurrentModel)
        return FALSE;
    m_nCurPartBitmap = nPart;
    ImageFrame frame(*this, pDC);
    if (!frame.Create(m_szPartBitmap.cx, m_szPartBitmap.cy))
        return FALSE;
    const CSize V = GetVirtualSize();
    const CRect R = GetCurrentPartBitmapPosition(m_nCurPartBitmap, FOPSize(m_szPartBitmap.cx, m_szPartBitmap.cy));
    const CPoint L = GetLogOrigin();
    ShiftOrigin(*this, frame.Mem(), R, V.cy + 10);
    SetLogOrigin(L);
    m_pCurrentModel->m_rcInvalid = FOPRect(R);
    m_pCurrentModel->DoGenInViewLinks(FOPRect(R));
    OnFOPDrawPartBitmap(frame.Mem());
    m_pCurrentModel->DoClearInViewLinks();
    return pImage->MakeNewBitmap(frame.Mem(), frame.Bitmap());
}

int CFOPCanvasCore::ExportAsBmpfile(const char* lpszPath)
{
    return ExportImage(lpszPath, ImageBmp, [&](CFOBitmap& image) { return DoDrawImage(&image, nullptr); });
}

int CFOPCanvasCore::ExportAsJpegfile(const char* lpszPath)
{
    return ExportImage(lpszPath, ImageJpeg, [&](CFOBitmap& image) { return DoDrawImage(&image, nullptr); });
}

int CFOPCanvasCore::ExportPartAsBmpfileNew(const char* lpszPath, const FOPRect& rc)
{
    return ExportImage(lpszPath, ImageBmp, [&](CFOBitmap& image) { return DoDrawPartOfCanvas(&image, nullptr, rc); });
}

int CFOPCanvasCore::ExportPartAsJpegfileNew(const char* lpszPath, const FOPRect& rc)
{
    return ExportImage(lpszPath, ImageJpeg, [&](CFOBitmap& image) { return DoDrawPartOfCanvas(&image, nullptr, rc); });
}

int CFOPCanvasCore::ExportPartAsBmpfile(const char* lpszPath, const int& nPart, const FOPSize& size)
{
    return ExportImage(lpszPath, ImageBmp,
                       [&](CFOBitmap& image) { return DoDrawPartImage(&image, nullptr, nPart, size); });
}

int CFOPCanvasCore::ExportPartAsJpegfile(const char* lpszPath, const int& nPart, const FOPSize& size)
{
    return ExportImage(lpszPath, ImageJpeg,
                       [&](CFOBitmap& image) { return DoDrawPartImage(&image, nullptr, nPart, size); });
}

int CFOPCanvasCore::CreateMetafile(CFile& file, const char* lpszDescription)
{
    const HWND hWnd = m_pCanvasWnd ? m_pCanvasWnd->GetSafeHwnd() : nullptr;
    HDC hClient = ::GetDC(hWnd);
    if (!hClient)
        return FALSE;
    HDC hMem = ::CreateCompatibleDC(nullptr);
    int bOk = FALSE;
    if (hMem) {
        // 0.01 mm per logical unit, y growing downward.
        ::SetMapMode(hMem, MM_HIMETRIC);
        ::SetMapMode(hMem, MM_ANISOTROPIC);
        SIZE ext;
        ::GetViewportExtEx(hMem, &ext);
        ::SetViewportExtEx(hMem, ext.cx, -ext.cy, nullptr);
        const CSize V = GetVirtualSize();
        const CPoint P = GetVirtualOrigin();
        RECT F = {P.x, P.y, P.x + V.cx, P.y + V.cy};
        ::DPtoLP(hMem, reinterpret_cast<POINT*>(&F), 2);
        const char* pszDesc = lpszDescription && *lpszDescription ? lpszDescription : nullptr;
        HDC hMeta = ::CreateEnhMetaFileA(nullptr, nullptr, &F, pszDesc);
        if (hMeta) {
            {
                CDC dc;
                dc.Attach(hMeta);
                dc.m_hAttribDC = hClient;
                DoDrawShapesToImage(&dc);
                dc.m_hAttribDC = nullptr;
                dc.Detach();
            }
            if (HENHMETAFILE hEmf = ::CloseEnhMetaFile(hMeta)) {
                ENHMETAHEADER header = {};
                if (::GetEnhMetaFileHeader(hEmf, sizeof(header), &header) && header.nBytes > 0) {
                    std::vector<BYTE> bytes(header.nBytes);
                    if (::GetEnhMetaFileBits(hEmf, header.nBytes, bytes.data()) == header.nBytes) {
                        file.Write(bytes.data(), UINT(bytes.size()));
                        bOk = TRUE;
                    }
                }
                ::DeleteEnhMetaFile(hEmf);
            }
        }
        ::DeleteDC(hMem);
    }
    ::ReleaseDC(hWnd, hClient);
    return bOk;
}

int CFOPCanvasCore::ExportAsMetafile(const char* lpszPath)
{
    return WriteReplacing(lpszPath, [&](const char* lpszTemp) -> BOOL {
        CFile file;
        if (!file.Open(lpszTemp, CFile::modeCreate | CFile::modeWrite))
            return FALSE;
        BOOL bOk = CreateMetafile(file, "");
        file.Close();
        return bOk;
    });
}

namespace {

CString ExportTitle()
{
    CString str;
    if (!str.LoadString(IDS_FO_EXPORT_TITLE))
        str = "Export";
    return str;
}

CString LowerExt(const CString& strExt)
{
    CString s = strExt;
    s.MakeLower();
    return s;
}

} // namespace

void CFOPCanvasCore::DoExportFile()
{
    CFOFileExportDialog dlg(ExportTitle(),
                            "Bitmap File (*.bmp)|*.bmp|Jpeg File (*.jpg)|*.jpg|Dib File (*.dib)|*.dib|"
                            "Meta File (*.emf)|*.emf||",
                            "*.bmp");
    if (dlg.DoModal() != IDOK)
        return;
    CString strPath = dlg.GetPathName();
    const CString strExt = LowerExt(dlg.GetFileExt());
    if (strExt.IsEmpty()) {
        strPath += ".bmp";
        ExportAsBmpfile(strPath);
    } else if (strExt == "emf") {
        ExportAsMetafile(strPath);
    } else if (strExt == "jpg") {
        ExportAsJpegfile(strPath);
    } else {
        ExportAsBmpfile(strPath);
    }
}

void CFOPCanvasCore::DoPartCanvasExportFile(const FOPRect& rc)
{
    CRect rcNorm(rc);
    rcNorm.NormalizeRect();
    if (rcNorm.IsRectEmpty())
        return;
    CFOFileExportDialog dlg(ExportTitle(), "Bitmap File (*.bmp)|*.bmp|Jpeg File (*.jpg)|*.jpg|Dib File (*.dib)|*.dib||",
                            "*.bmp");
    if (dlg.DoModal() != IDOK)
        return;
    const CString strPath = dlg.GetPathName();
    if (LowerExt(dlg.GetFileExt()) == "jpg")
        ExportPartAsJpegfileNew(strPath, rc);
    else
        ExportPartAsBmpfileNew(strPath, rc);
}
