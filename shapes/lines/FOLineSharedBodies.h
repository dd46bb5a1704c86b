#pragma once
// Bodies the line and the free line share (the free line derives from the
// drawing shape, not from the line, but most of its operations are the
// line's): files, creation from points, end objects, up-right mode, point
// tracking, path polygon and drawing set-up. Used once in each class's source.

#include "framework/CArchive.h"
#include "framework/CDC.h"
#include "shapes/core/FOIUnknown.h"
#include "shapes/lines/CFOBaseEndObject.h"
#include "shapes/lines/FOLineSupport.h"

#define FO_LINE_SHARED_BODIES(Class)                                                                                   \
    Class& Class::operator=(const Class& source)                                                                       \
    {                                                                                                                  \
        if (this == &source)                                                                                           \
            return *this;                                                                                              \
        CFODrawShape::operator=(source);                                                                               \
        delete m_pLineStartObject;                                                                                     \
        m_pLineStartObject = nullptr;                                                                                  \
        delete m_pLineEndObject;                                                                                       \
        m_pLineEndObject = nullptr;                                                                                    \
        BuildLineStartObject(source.GetStartArrowType());                                                              \
        BuildLineEndObject(source.GetEndArrowType());                                                                  \
        DoEndPropChange();                                                                                             \
        return *this;                                                                                                  \
    }                                                                                                                  \
    CFODrawShape* Class::Copy() const                                                                                  \
    {                                                                                                                  \
        return new Class(*this);                                                                                       \
    }                                                                                                                  \
    void Class::Serialize(CArchive& ar)                                                                                \
    {                                                                                                                  \
        CFODrawShape::Serialize(ar);                                                                                   \
        FOSerializeLineEnds(ar, GetShapeVersion(), m_pLineStartObject, m_pLineEndObject, [](CArchive& a) {             \
            return ReadOwnedArchiveObject(a, RUNTIME_CLASS(CFOBaseEndObject));                                         \
        });                                                                                                            \
    }                                                                                                                  \
    CFile* Class::GetFile(LPCSTR lpszPathName, UINT nOpenFlags, CFileException* pError)                                \
    {                                                                                                                  \
        return FOIUnknown::GetFile(lpszPathName, nOpenFlags, pError);                                                  \
    }                                                                                                                  \
    BOOL Class::SaveDocument(LPCSTR lpszPathName)                                                                      \
    {                                                                                                                  \
        return FOSerializeDocument(*this, lpszPathName, FALSE);                                                        \
    }                                                                                                                  \
    BOOL Class::OpenDocument(LPCSTR lpszPathName)                                                                      \
    {                                                                                                                  \
        return FOSerializeDocument(*this, lpszPathName, TRUE);                                                         \
    }                                                                                                                  \
    BOOL Class::Create(CArray<CPoint, CPoint>* pPoints)                                                                \
    {                                                                                                                  \
        if (!pPoints)                                                                                                  \
            CreateFromPoints(nullptr, 0);                                                                              \
        else                                                                                                           \
            CreateFromPoints(pPoints->GetData(), int(pPoints->GetSize()));                                             \
        return TRUE;                                                                                                   \
    }                                                                                                                  \
    BOOL Class::Create(const POINT* pPoints, int nCount)                                                               \
    {                                                                                                                  \
        CreateFromPoints(pPoints, nCount);                                                                             \
        return TRUE;                                                                                                   \
    }                                                                                                                  \
    CFOBaseEndObject* Class::GetLineStartObject() const                                                                \
    {                                                                                                                  \
        return m_pLineStartObject;                                                                                     \
    }                                                                                                                  \
    CFOBaseEndObject* Class::GetLineEndObject() const                                                                  \
    {                                                                                                                  \
        return m_pLineEndObject;                                                                                       \
    }                                                                                                                  \
    void Class::SetLineStartObject(CFOBaseEndObject* pObj)                                                             \
    {                                                                                                                  \
        if (m_pLineStartObject != pObj)                                                                                \
            delete m_pLineStartObject;                                                                                 \
        m_pLineStartObject = pObj;                                                                                     \
        if (!pObj)                                                                                                     \
            SetStartArrowType2(0);                                                                                     \
    }                                                                                                                  \
    void Class::SetLineEndObject(CFOBaseEndObject* pObj)                                                               \
    {                                                                                                                  \
        if (m_pLineEndObject != pObj)                                                                                  \
            delete m_pLineEndObject;                                                                                   \
        m_pLineEndObject = pObj;                                                                                       \
        if (!pObj)                                                                                                     \
            SetEndArrowType2(0);                                                                                       \
    }                                                                                                                  \
    void Class::RemoveLineStartObject()                                                                                \
    {                                                                                                                  \
        if (!m_pLineStartObject)                                                                                       \
            return;                                                                                                    \
        delete m_pLineStartObject;                                                                                     \
        m_pLineStartObject = nullptr;                                                                                  \
        SetStartArrowType2(0);                                                                                         \
    }                                                                                                                  \
    void Class::RemoveLineEndObject()                                                                                  \
    {                                                                                                                  \
        if (!m_pLineEndObject)                                                                                         \
            return;                                                                                                    \
        delete m_pLineEndObject;                                                                                       \
        m_pLineEndObject = nullptr;                                                                                    \
        SetEndArrowType2(0);                                                                                           \
    }                                                                                                                  \
    void Class::BuildLineStartObject(const int& nType)                                                                 \
    {                                                                                                                  \
        const int n = nType;                                                                                           \
        RemoveLineStartObject();                                                                                       \
        PutPropIntValue(1400, n);                                                                                      \
        if (n >= 1 && n <= 39)                                                                                         \
            SetLineStartObject(FOCreateEndObject(n));                                                                  \
    }                                                                                                                  \
    void Class::BuildLineEndObject(const int& nType)                                                                   \
    {                                                                                                                  \
        const int n = nType;                                                                                           \
        RemoveLineEndObject();                                                                                         \
        PutPropIntValue(1401, n);                                                                                      \
        if (n >= 1 && n <= 39)                                                                                         \
            SetLineEndObject(FOCreateEndObject(n));                                                                    \
    }                                                                                                                  \
    BOOL Class::IsUpRightMode() const                                                                                  \
    {                                                                                                                  \
        return ReadBool(P_ID_LINE_UPRIGHT_MODE, FALSE);                                                                \
    }                                                                                                                  \
    void Class::SetUpRightMode(BOOL bUpRight)                                                                          \
    {                                                                                                                  \
        PutPropBoolValue(P_ID_LINE_UPRIGHT_MODE, bUpRight);                                                            \
    }                                                                                                                  \
    void Class::DoEndPropChange()                                                                                      \
    {                                                                                                                  \
        CFODrawShape::DoEndPropChange();                                                                               \
        if (GetPenStyle() == 0)                                                                                        \
            SetNullPen(GetLineWidth() == 0);                                                                           \
        BuildLineStartObject(GetStartArrowType());                                                                     \
        FOSizeLineEnd(m_pLineStartObject, GetStartArrowWidth(), GetStartArrowLength(), *this);                         \
        BuildLineEndObject(GetEndArrowType());                                                                         \
        FOSizeLineEnd(m_pLineEndObject, GetEndArrowWidth(), GetEndArrowLength(), *this);                               \
    }                                                                                                                  \
    BOOL Class::IsShapeClosed() const                                                                                  \
    {                                                                                                                  \
        return FALSE;                                                                                                  \
    }                                                                                                                  \
    BOOL Class::IsZhiLine()                                                                                            \
    {                                                                                                                  \
        return FOIsZhiLine(m_lpShapePoints, m_nPointCount);                                                            \
    }                                                                                                                  \
    CPoint Class::GetCurrentPoint(const CRect& rc, FO_CONTROL_HANDLE nHandle)                                          \
    {                                                                                                                  \
        return FOLineHandlePoint(rc, int(nHandle));                                                                    \
    }                                                                                                                  \
    void Class::CreateUpRightModeLine()                                                                                \
    {                                                                                                                  \
        FOLineRouteShape(*this, [this](const CRect& rc, int nHandle) {                                                 \
            return GetCurrentPoint(rc, FO_CONTROL_HANDLE(nHandle));                                                    \
        });                                                                                                            \
    }                                                                                                                  \
    BOOL Class::TrackOffsetPoint(int nIndex, CPoint ptOffset)                                                          \
    {                                                                                                                  \
        if (nIndex < 0 || nIndex >= m_nTrackPointCount || nIndex >= m_nPointCount)                                     \
            return FALSE;                                                                                              \
        /* The offset counts from the points as they were when the drag began. */                                         \
        const CFOMatrix m = *GetValidateMatrix();                                                                      \
        FOLineTrackVertex(m, m_lpShapeFloatPoints, m_nPointCount, m_lpTrackPoints, nIndex, ptOffset, IsUpRightMode()); \
        return TRUE;                                                                                                   \
    }                                                                                                                  \
    void Class::PrepareDC(CDC* pDC)                                                                                    \
    {                                                                                                                  \
        CFODrawShape::PrepareDC(pDC);                                                                                  \
    }                                                                                                                  \
    void Class::ClearDC(CDC* pDC)                                                                                      \
    {                                                                                                                  \
        CFODrawShape::ClearDC(pDC);                                                                                    \
    }                                                                                                                  \
    void Class::OnDrawShadow(CDC* pDC)                                                                                 \
    {                                                                                                                  \
        FODrawLineShadow(*this, pDC);                                                                                  \
    }                                                                                                                  \
    void Class::OnDrawTrackCustom(CDC* pDC)                                                                            \
    {                                                                                                                  \
        FODrawLineTrack(*this, pDC);                                                                                   \
    }                                                                                                                  \
    void Class::GetPathSimplePolygon(FOPSimpleCompositePolygon& poly) const                                            \
    {                                                                                                                  \
        FOLinePathPolygon(m_lpShapePoints, m_nPointCount, poly);                                                       \
    }
