// The line's life: construction, creation, copying, its record and own
// file, its end objects and its properties.
#include "shapes/lines/CFOLineShape.h"

#include "framework/CArchive.h"
#include "shapes/core/FOIUnknown.h"
#include "shapes/lines/CFOBaseEndObject.h"
#include "shapes/lines/FOLineSupport.h"

IMPLEMENT_SERIAL(CFOLineShape, CFODrawShape, VERSIONABLE_SCHEMA | 1)

CFOLineShape::CFOLineShape()
{
    m_pLineStartObject = nullptr;
    m_pLineEndObject = nullptr;
    SetShowLabelAtFirst(FALSE);
    AllowTextWrap(FALSE);
    SetPolyObject(TRUE);
    SetType(FO_COMP_LINE);
    ShowFillProp(TRUE);
    ShowShadowProp(TRUE);
}

CFOLineShape::CFOLineShape(const CFOLineShape& source) : CFODrawShape()
{
    m_pLineStartObject = nullptr;
    m_pLineEndObject = nullptr;
    SetShowLabelAtFirst(FALSE);
    AllowTextWrap(FALSE);
    SetPolyObject(TRUE);
    *this = source;
}

CFOLineShape::~CFOLineShape()
{
    delete m_pLineStartObject;
    m_pLineStartObject = nullptr;
    delete m_pLineEndObject;
    m_pLineEndObject = nullptr;
}

CFOLineShape& CFOLineShape::operator=(const CFOLineShape& source)
{
    if (this == &source)
        return *this;
    CFODrawShape::operator=(source);
    delete m_pLineStartObject;
    m_pLineStartObject = nullptr;
    delete m_pLineEndObject;
    m_pLineEndObject = nullptr;
    BuildLineStartObject(source.GetStartArrowType());
    BuildLineEndObject(source.GetEndArrowType());
    DoEndPropChange();
    return *this;
}

CFODrawShape* CFOLineShape::Copy() const
{
    return new CFOLineShape(*this);
}

// ---- Record and own file

void CFOLineShape::Serialize(CArchive& ar)
{
    CFODrawShape::Serialize(ar);
    FOSerializeLineEnds(ar, GetShapeVersion(), m_pLineStartObject, m_pLineEndObject, [](CArchive& a) {
        return ReadOwnedArchiveObject(a, RUNTIME_CLASS(CFOBaseEndObject));
    });
}

CFile* CFOLineShape::GetFile(LPCSTR lpszPathName, UINT nOpenFlags, CFileException* pError)
{
    return FOIUnknown::GetFile(lpszPathName, nOpenFlags, pError);
}

BOOL CFOLineShape::SaveDocument(LPCSTR lpszPathName)
{
    return FOSerializeDocument(*this, lpszPathName, FALSE);
}

BOOL CFOLineShape::OpenDocument(LPCSTR lpszPathName)
{
    return FOSerializeDocument(*this, lpszPathName, TRUE);
}

// ---- Creation

void CFOLineShape::CreateFromPoints(const POINT* pPoints, int nCount)
{
    const int n = pPoints && nCount > 0 ? nCount : 0;
    AllocMemory(n);
    for (int i = 0; i < n; i++)
        m_lpShapePoints[i] = pPoints[i];
    UpdateDataManager();
    if (IsUpRightMode())
        CreateUpRightModeLine();
    CFODrawShape::Create(FOPRect(GetMaxRect()), CString());
}

BOOL CFOLineShape::Create(CArray<CPoint, CPoint>* pPoints)
{
    if (!pPoints)
        CreateFromPoints(nullptr, 0);
    else
        CreateFromPoints(pPoints->GetData(), int(pPoints->GetSize()));
    return TRUE;
}

BOOL CFOLineShape::Create(const POINT* pPoints, int nCount)
{
    CreateFromPoints(pPoints, nCount);
    return TRUE;
}

void CFOLineShape::Create(const FOPRect& rcPos, const CString& strCaption)
{
    AllocMemory(2);
    m_lpShapePoints[0] = CPoint(rcPos.left, rcPos.top);
    m_lpShapePoints[1] = CPoint(rcPos.right, rcPos.bottom);
    CFODrawShape::Create(FOPRect(GetMaxRect()), strCaption);
    if (IsUpRightMode())
        CreateUpRightModeLine();
    UpdateComp();
}

// ---- End objects

CFOBaseEndObject* CFOLineShape::GetLineStartObject() const
{
    return m_pLineStartObject;
}

CFOBaseEndObject* CFOLineShape::GetLineEndObject() const
{
    return m_pLineEndObject;
}

void CFOLineShape::SetLineStartObject(CFOBaseEndObject* pObj)
{
    if (m_pLineStartObject != pObj)
        delete m_pLineStartObject;
    m_pLineStartObject = pObj;
    if (!pObj)
        SetStartArrowType2(0);
}

void CFOLineShape::SetLineEndObject(CFOBaseEndObject* pObj)
{
    if (m_pLineEndObject != pObj)
        delete m_pLineEndObject;
    m_pLineEndObject = pObj;
    if (!pObj)
        SetEndArrowType2(0);
}

void CFOLineShape::RemoveLineStartObject()
{
    if (!m_pLineStartObject)
        return;
    delete m_pLineStartObject;
    m_pLineStartObject = nullptr;
    SetStartArrowType2(0);
}

void CFOLineShape::RemoveLineEndObject()
{
    if (!m_pLineEndObject)
        return;
    delete m_pLineEndObject;
    m_pLineEndObject = nullptr;
    SetEndArrowType2(0);
}

void CFOLineShape::BuildLineStartObject(const int& nType)
{
    const int n = nType;
    RemoveLineStartObject();
    PutPropIntValue(1400, n);
    if (n >= 1 && n <= 39)
        SetLineStartObject(FONewLineEndObject(n));
}

void CFOLineShape::BuildLineEndObject(const int& nType)
{
    const int n = nType;
    RemoveLineEndObject();
    PutPropIntValue(1401, n);
    if (n >= 1 && n <= 39)
        SetLineEndObject(FONewLineEndObject(n));
}

// ---- Properties

BOOL CFOLineShape::IsUpRightMode() const
{
    return ReadBool(P_ID_LINE_UPRIGHT_MODE, FALSE);
}

void CFOLineShape::SetUpRightMode(BOOL bUpRight)
{
    PutPropBoolValue(P_ID_LINE_UPRIGHT_MODE, bUpRight);
}

int CFOLineShape::GetLineStyle() const
{
    return ReadInt(P_ID_CHECKBOX_STYLE, 4);
}

void CFOLineShape::SetLineStyle(const int& nStyle)
{
    PutPropIntValue(P_ID_CHECKBOX_STYLE, nStyle);
}

void CFOLineShape::DoSubMenuChange(const int& nIndex, const CString& strCaption)
{
    SetStateType(strCaption);
    SetLineStyle(nIndex);
}

void CFOLineShape::DoAddCustProp()
{
    CFODrawShape::DoAddCustProp();
    FOP_CUST_PROP rec;
    rec.m_nId = P_ID_LINE_UPRIGHT_MODE;
    rec.m_varValue.m_nValueType = FO_VALUE::FO_TYPE_BOOL;
    rec.m_varValue.m_bValue = FALSE;
    m_arCustProp.Add(rec);
    FOP_CUST_PROP style;
    style.m_nId = P_ID_CHECKBOX_STYLE;
    style.m_varValue.m_nValueType = FO_VALUE::FO_TYPE_INT;
    style.m_varValue.m_nValue = 0;
    m_arCustProp.Add(style);
}

void CFOLineShape::DoEndPropChange()
{
    CFODrawShape::DoEndPropChange();
    if (GetPenStyle() == 0)
        SetNullPen(GetLineWidth() == 0);
    BuildLineStartObject(GetStartArrowType());
    FOSizeLineEnd(m_pLineStartObject, GetStartArrowWidth(), GetStartArrowLength(), *this);
    BuildLineEndObject(GetEndArrowType());
    FOSizeLineEnd(m_pLineEndObject, GetEndArrowWidth(), GetEndArrowLength(), *this);
}

BOOL CFOLineShape::IsShapeClosed() const
{
    return FALSE;
}

int CFOLineShape::GetRotateAngle() const
{
    return CFODrawShape::GetRotateAngle();
}
