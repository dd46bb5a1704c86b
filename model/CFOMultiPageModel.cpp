#include "model/CFOMultiPageModel.h"

#include "framework/CArchive.h"
#include "framework/CDC.h"
#include "framework/CGdiObject.h"
#include "model/CFOMultiPageModelManager.h"
#include "model/CFOPageProperties.h"
#include "model/FOModelHints.h"
#include "render/CFODrawHelper.h"
#include "render/CFOPVisualProxy.h"
#include "render/FOGlobalData.h"

#include <new>

IMPLEMENT_SERIAL(CFOMultiPageModel, CFODataModel, VERSIONABLE_SCHEMA | 1)

CFOMultiPageModel::CFOMultiPageModel()
{
    EnsurePageProperty();
}

CFOMultiPageModel::CFOMultiPageModel(const CFOMultiPageModel& source)
    : CFODataModel(source), m_strExtra(source.m_strExtra), m_nExtra(source.m_nExtra), m_pManager(source.m_pManager)
{
    EnsurePageProperty();
}

CFOMultiPageModel& CFOMultiPageModel::operator=(const CFOMultiPageModel& source)
{
    if (this != &source) {
        CFODataModel::operator=(source);
        m_strExtra = source.m_strExtra;
        m_nExtra = source.m_nExtra;
        m_pManager = source.m_pManager;
        EnsurePageProperty();
    }
    return *this;
}

CFOMultiPageModel::~CFOMultiPageModel()
{
    m_pManager = nullptr;
}

void CFOMultiPageModel::EnsurePageProperty()
{
    if (!FindProperty(FO_PROP_PAGE))
        AddNewPropertyPtr(new CFOPageProperties(FO_PROP_PAGE));
}

void CFOMultiPageModel::Remove()
{
    delete this;
}

CFOMultiPageModel* CFOMultiPageModel::Copy() const
{
    return new (std::nothrow) CFOMultiPageModel(*this);
}

void CFOMultiPageModel::Serialize(CArchive& ar)
{
    CFODataModel::Serialize(ar);
    if (ar.IsStoring()) {
        ar << m_strExtra << m_nExtra;
        return;
    }
    ar >> m_strExtra >> m_nExtra;
    // A property list stored without the record still gives a page.
    EnsurePageProperty();
}

void CFOMultiPageModel::NotifyObserver(long lHint, CObject* pObject)
{
    CFODataModel::NotifyObserver(lHint, pObject);
    if (m_pManager)
        m_pManager->NotifyObserver(FOP_HINT_PAGE_CHANGED, nullptr);
}

CString CFOMultiPageModel::ComputePageNumber()
{
    CString str;
    str.Format("%u", unsigned(GetPageItemNumber()));
    return str;
}

CString CFOMultiPageModel::ComputePageName()
{
    return GetPageItemCaption();
}

// ---- The page record

CFOPageProperties* CFOMultiPageModel::GetDefaultPageProperty() const
{
    return dynamic_cast<CFOPageProperties*>(FindProperty(FO_PROP_PAGE));
}

int CFOMultiPageModel::GetPageItemNumber() const
{
    const CFOPageProperties* p = GetDefaultPageProperty();
    return p ? p->GetNumber() : 0;
}

void CFOMultiPageModel::SetPageItemNumber(const int& nNumber)
{
    if (CFOPageProperties* p = GetDefaultPageProperty())
        p->SetNumber(nNumber);
}

BOOL CFOMultiPageModel::IsPageItemSelectd() const
{
    const CFOPageProperties* p = GetDefaultPageProperty();
    return p ? p->IsSelected() : FALSE;
}

void CFOMultiPageModel::SetPageItemSelected(const int& bSelect)
{
    if (CFOPageProperties* p = GetDefaultPageProperty())
        p->SetSelected(bSelect);
}

CRect CFOMultiPageModel::GetPageItemPosition() const
{
    const CFOPageProperties* p = GetDefaultPageProperty();
    return p ? p->GetPosition() : CRect(0, 0, 0, 0);
}

void CFOMultiPageModel::SetPageItemPosition(const CRect& rcPos)
{
    if (CFOPageProperties* p = GetDefaultPageProperty())
        p->SetPosition(rcPos);
}

CString CFOMultiPageModel::GetPageItemCaption() const
{
    const CFOPageProperties* p = GetDefaultPageProperty();
    return p ? p->GetCaption() : CString();
}

void CFOMultiPageModel::SetPageItemCaption(const CString& strCaption)
{
    if (CFOPageProperties* p = GetDefaultPageProperty())
        p->SetCaption(strCaption);
}

COLORREF CFOMultiPageModel::GetPageItemBackColor() const
{
    const CFOPageProperties* p = GetDefaultPageProperty();
    return p ? p->GetBackColor() : COLORREF(0xFFFFFF);
}

void CFOMultiPageModel::SetPageItemBackColor(const COLORREF& crBack)
{
    if (CFOPageProperties* p = GetDefaultPageProperty())
        p->SetBackColor(crBack);
}

// ---- Page list entry

void CFOMultiPageModel::DrawItem(CDC* pDC, int nIndex, const int& bActive)
{
    if (IsPageItemSelectd())
        DrawItemWithNameSelected(pDC, nIndex, bActive);
    else
        DrawItemWithName(pDC, nIndex);
}

void CFOMultiPageModel::DrawItemCaption(CDC* pDC, int nIndex, const CRect& rcItem)
{
    const int h = gfxData.m_nThumbnailHeight;
    CString strText;
    strText.Format("%d.%s", nIndex, (LPCTSTR)GetPageItemCaption());
    VxDraw()->DrawTextA(pDC, strText, CRect(rcItem.left + 2, rcItem.top + h, rcItem.right - 2, rcItem.bottom - 2),
                        DT_CENTER | DT_WORDBREAK);
}

void CFOMultiPageModel::DrawItemWithName(CDC* pDC, int nIndex)
{
    if (!pDC)
        return;
    const CRect rc = GetPageItemPosition();
    const int h = gfxData.m_nThumbnailHeight;
    const COLORREF crOldText = pDC->SetTextColor(0x000000);
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    CFont* pOldFont = gfxData.m_fontRegular.m_hObject ? pDC->SelectObject(&gfxData.m_fontRegular) : nullptr;

    CRect rcFrame(rc.left + 3, rc.top + 3, rc.right - 3, rc.top + h - 1);
    VxDraw()->GDI3dRect(pDC, &rcFrame, 0x000000, 0x000000);
    DrawItemCaption(pDC, nIndex, rc);

    if (pOldFont)
        pDC->SelectObject(pOldFont);
    pDC->SetBkMode(nOldMode);
    pDC->SetTextColor(crOldText);
}

void CFOMultiPageModel::DrawItemWithNameSelected(CDC* pDC, int nIndex, const int& bActive)
{
    if (!pDC)
        return;
    const CRect rc = GetPageItemPosition();
    const int h = gfxData.m_nThumbnailHeight;
    const COLORREF crOldText = pDC->SetTextColor(bActive ? 0xFFFFFF : 0x000000);

    CRect rcFrame(rc.left + 3, rc.top + 3, rc.right - 3, rc.top + h - 1);
    VxDraw()->GDI3dRect(pDC, &rcFrame, 0x000000, 0x000000);
    CRect rcOuter(rc.left + 1, rc.top + 1, rc.right - 1, rc.top + h + 1);
    VxDraw()->GDI3dRect(pDC, &rcOuter, 0x800000, 0x800000);

    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    CFont* pOldFont = gfxData.m_fontRegular.m_hObject ? pDC->SelectObject(&gfxData.m_fontRegular) : nullptr;
    const FOPRect rcBand(rc.left + 2, rc.top + h, rc.right - 2, rc.bottom - 2);
    CFODrawHelper::FillRectFast(pDC, rcBand, bActive ? gfxData.m_clrActiveCaption : gfxData.m_clrBtnFace);
    DrawItemCaption(pDC, nIndex, rc);

    if (pOldFont)
        pDC->SelectObject(pOldFont);
    pDC->SetBkMode(nOldMode);
    pDC->SetTextColor(crOldText);
}

BOOL CFOMultiPageModel::DrawGradientRing(CDC* pDC, CRect rc)
{
    if (!pDC)
        return FALSE;
    CRect rcShadow(rc);
    rcShadow.OffsetRect(2, 2);
    CBrush brShadow(gfxData.m_clrBtnDkShadow);
    VxDraw()->GDIFillRect(pDC, &rcShadow, &brShadow);
    CBrush brFace(COLORREF(0xF8FEFF));
    VxDraw()->GDIFillRect(pDC, &rc, &brFace);
    VxDraw()->GDILine(pDC, CPoint(rc.left + 4, rc.top + 6), CPoint(rc.right - 4, rc.top + 6));
    VxDraw()->GDILine(pDC, CPoint(rc.left + 4, rc.bottom - 6), CPoint(rc.right - 4, rc.bottom - 6));
    return TRUE;
}
