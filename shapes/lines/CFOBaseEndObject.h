#pragma once
// The mark a line carries at one end: an arrow head, a bar, a ring ...
//
// The owning shape makes the object from its arrow style (FOCreateEndObject),
// sizes and colours it, places it with SetLineEndPoints (the line's end
// point, then its neighbour, which only gives the direction) before every
// draw, tracking draw and hit-area update, and draws it with its own pen
// selected through OnDrawLine. Each kind computes its outline points in
// BuildLineEnd; the base draws them as one filled polygon.

#include "framework/CArray.h"
#include "framework/CObject.h"
#include "framework/CRect.h"
#include "framework/CString.h"

#include <windows.h>

class CArchive;
class CBrush;
class CDC;
class CFile;
class CFileException;
class CFOArea;
class CFOBrushObject;
class CFOPenObject;
class CPen;

// The tip point, where it stands for an outline point.
enum { FO_END_TIP = -1 };

// A point B + s L u + t W n of a mark, where u is the unit vector along the
// line towards the tip and n is u turned a quarter; B is the tip, or the
// rounded outline point nBase, which is itself placed from the tip.
struct FOEndOffset
{
    double s;
    double t;
    int nBase = FO_END_TIP;
};

// A segment between two outline points (or the tip).
struct FOEndSegment
{
    int nFrom;
    int nTo;
};

// The number of items of a kind's table.
template <class Item, size_t N> constexpr int FOEndCount(const Item (&)[N])
{
    return int(N);
}

class MVX_API CFOBaseEndObject : public CObject
{
    DECLARE_SERIAL(CFOBaseEndObject)

public:
    CFOBaseEndObject();
    CFOBaseEndObject(const CFOBaseEndObject& source);
    virtual ~CFOBaseEndObject();
    // Settings and points; the copy is neither selected nor focused.
    CFOBaseEndObject& operator=(const CFOBaseEndObject& source);

    // Sixteen 32-bit items and the points; loading keeps the stored points
    // until the object is placed again.
    void Serialize(CArchive& ar) override;

    // ---- Virtual operations, in their table order

    // Stores both points, then BuildLineEnd.
    virtual void Create(CPoint& ptTip, CPoint& ptFrom);
    // A new object of the same kind with the same settings and points.
    virtual CFOBaseEndObject* Copy() const;
    // Rebuilds the outline and adds a rectangle arrow length wide and arrow
    // width high, centred on the outline's bounds, to the area.
    virtual void BuildArea(CFOArea* pArea);
    // The object alone, with no header. FALSE when the file cannot be
    // opened or the archive fails.
    virtual BOOL SaveDocument(LPCTSTR lpszPathName);
    virtual BOOL OpenDocument(LPCTSTR lpszPathName);
    // Abort when bAbort is set, else Close; then deletes the file object.
    virtual void ReleaseFile(CFile* pFile, BOOL bAbort);
    // Frees the points and makes room for nCount (none for 0 or less).
    virtual void AllocMemory(int nCount);
    virtual void GetPoints(CArray<CPoint, CPoint>& arPoints) const;
    virtual POINT* GetPoints() const;
    virtual void SetPoints(const CArray<CPoint, CPoint>& arPoints);
    // Room for nCount points; copied when pPoints is given.
    virtual void SetPoints(POINT* pPoints, const int& nCount);
    virtual void GetLineEndPoints(CPoint& ptTip, CPoint& ptFrom);
    // Stores both points, then BuildLineEnd.
    virtual void SetLineEndPoints(CPoint ptTip, CPoint ptFrom);
    // Nothing in the base; each kind computes its outline.
    virtual void BuildLineEnd();
    // A segment in the DC's pen, through the renderer.
    virtual void DoDrawArrowLine(CDC* pDC, const CPoint& ptFrom, const CPoint& ptTo);
    // Moves to ptStart and draws the circle about ptCenter; hollow when
    // nFill is 0.
    virtual void DoDrawArrowAngleArcLine(CDC* pDC, const CPoint& ptStart, const CPoint& ptCenter,
                                         const int& nRadius, const float& fStartAngle, const float& fSweepAngle,
                                         const DWORD& crColor, const int& nFill);
    // A polygon filled with a solid brush of the line colour; the colour
    // argument is for subclasses.
    virtual void DoDrawArrowPolygon(CDC* pDC, POINT* pPoints, int nCount, const DWORD& crColor);
    // A line feed and the polygon tag with its points.
    virtual CString SVG_Arrow();
    // Appends the polygon element, filled in the line colour.
    virtual void SVG_Gen(CString& strOut);
    // Takes the colour of the DC's pen, saves the DC, selects the brush and
    // the background.
    virtual void PrepareDC(CDC* pDC);
    // PrepareDC, OnDraw, ClearDC.
    virtual void OnDrawLine(CDC* pDC);
    virtual void OnDraw(CDC* pDC);
    // The outline as a hollow polygon.
    virtual void OnDrawTrack(CDC* pDC);
    virtual void ClearDC(CDC* pDC);
    virtual void OnTextEditProperties();
    // The selected flag while the library shows selections, else FALSE.
    virtual BOOL IsShapeSelected() const;
    virtual void SetSelectedMode(const int& bSelected);

    // ---- Settings

    int GetArrowLength() const { return m_nArrowLength; }
    void SetArrowLength(const int& nLength) { m_nArrowLength = nLength; }
    int GetArrowWidth() const { return m_nArrowWidth; }
    void SetArrowWidth(const int& nWidth) { m_nArrowWidth = nWidth; }
    int GetLineWidth() const { return m_nLineWidth; }
    void SetLineWidth(const int& nWidth);
    COLORREF GetLineColor() const { return m_crLine; }
    void SetLineColor(const DWORD& crLine);
    BOOL IsNullPen() const { return m_bNullPen; }
    void SetNullPen(const BOOL& bNull);
    int GetPenStyle() const { return m_nPenStyle; }
    void SetPenStyle(const int& nStyle);
    COLORREF GetBkColor() const { return m_crBack; }
    void SetBkColor(const DWORD& crBack);
    BOOL GetTransparent() const { return m_bTransparent; }
    void SetTransparent(const BOOL& bTransparent);
    // 1 hollow, 2 and 3 hatched, 0 solid; other values are ignored.
    int GetBrushType() const { return m_nBrushType; }
    void SetBrushType(const int& nType);
    // A Windows hatch style, 0 to 5; other values are ignored.
    int GetBrushHatch() const { return m_nBrushHatch; }
    void SetBrushHatch(const int& nHatch);
    COLORREF GetPatternColor() const { return m_crPattern; }
    void SetPatternColor(const DWORD& crPattern);
    BYTE GetTransparentValue() const { return m_nTransparentValue; }
    void SetTransparentValue(const BYTE& nValue) { m_nTransparentValue = nValue; }
    int GetSpotCount() const { return m_nPointCount; }
    void SetFocusMode(const int& bFocus) { m_bFocus = bFocus; }
    BOOL IsFocusMode() const { return m_bFocus; }

    // The points' bounds; empty below two points.
    CRect GetBoundRect() const;
    // The file opened with the flags; null (nothing left open) on failure.
    CFile* GetFile(LPCTSTR lpszPathName, UINT nOpenFlags, CFileException* pError);
    // The selection-coloured pen of the line width, from the pen cache.
    CPen* GetTrackPen(CDC* pDC);

protected:
    // ---- Pens and brushes: the Get forms are cached, the Create forms the
    // caller's to delete.
    CBrush* CreateBrush(CDC* pDC);
    CBrush* GetBrush(CDC* pDC);
    void ReleaseBrushObject();
    CPen* CreatePen(CDC* pDC);
    CPen* GetPen(CDC* pDC);
    void ReleasePenObject();
    void ReleaseTrackPenObject();

    // ---- What the kinds share

    // Half away from zero, after the value was made single precision.
    static int MoreNear(float fValue);
    // The direction of the mark: cos and sin of the angle from the from
    // point to the tip (0 when they coincide).
    void GetDirection(double& dCos, double& dSin) const;
    // ptBase + s L u + t W n, rounded.
    CPoint OffsetPoint(const CPoint& ptBase, double dCos, double dSin, double s, double t) const;
    // The outline from its offsets: the points placed from the tip first.
    void BuildFromOffsets(const FOEndOffset* pOffsets, int nCount);
    CPoint SegmentPoint(int nIndex) const;
    // Segments with DoDrawArrowLine (the DC's pen) or the renderer's
    // GDILine (tracking).
    void DrawSegments(CDC* pDC, const FOEndSegment* pSegments, int nCount);
    void TrackSegments(CDC* pDC, const FOEndSegment* pSegments, int nCount);
    // A full circle through DoDrawArrowAngleArcLine, starting at ptStart.
    void DrawCircle(CDC* pDC, const CPoint& ptCenter, int nRadius, const CPoint& ptStart, DWORD crColor, int nFill);
    // The circle's outline with the stock null brush.
    void TrackCircle(CDC* pDC, const CPoint& ptCenter, int nRadius);
    // The outline with the stock null brush through GDIPolygon.
    void TrackPolygon(CDC* pDC, POINT* pPoints, int nCount);
    // The pattern colour for the hatched brush types, else the line colour.
    COLORREF GetFillColor() const;
    // The colour of the DC's pen when it can be read.
    static BOOL ReadPenColor(CDC* pDC, COLORREF& crPen);
    // The DC pen's colour becomes the line and pattern colour.
    void TakePenColor(CDC* pDC);

    BOOL m_bSelected;
    BOOL m_bFocus;
    CFOPenObject* m_pTrackPen;
    int m_nArrowLength;
    int m_nArrowWidth;
    POINT* m_pPoints;
    int m_nPointCount;
    CFOBrushObject* m_pBrushObject;
    int m_nLineWidth;
    COLORREF m_crLine;
    BOOL m_bNullPen;
    int m_nPenStyle;
    CFOPenObject* m_pPenObject;
    COLORREF m_crBack;
    BOOL m_bTransparent;
    int m_nBrushType;
    int m_nBrushHatch;
    CPoint m_ptTip;
    CPoint m_ptFrom;
    COLORREF m_crPattern;
    BYTE m_nTransparentValue;
    // The band-end switch and kind of the solid rectangle end; not stored.
    int m_nBandEnd;
    int m_nBandEndKind;
};

// The members every kind declares: its life, Copy, its outline and its two
// drawings. Used inside a class body after DECLARE_SERIAL.
#define FO_END_OBJECT_KIND(Class)                                                                                    \
public:                                                                                                              \
    Class();                                                                                                         \
    Class(const Class& source);                                                                                      \
    Class& operator=(const Class& source);                                                                           \
    ~Class() override;                                                                                               \
    CFOBaseEndObject* Copy() const override;                                                                         \
    void BuildLineEnd() override;                                                                                    \
    void OnDraw(CDC* pDC) override;                                                                                  \
    void OnDrawTrack(CDC* pDC) override;

// Their bodies: the runtime class (schema 1, versionable), the constructor
// that sets the kind's length and width, the copies and the destructor.
#define FO_END_OBJECT_BODIES(Class, nLength, nWidth)                                                                 \
    IMPLEMENT_SERIAL(Class, CFOBaseEndObject, VERSIONABLE_SCHEMA | 1)                                                \
    Class::Class()                                                                                                   \
    {                                                                                                                \
        m_nArrowLength = nLength;                                                                                    \
        m_nArrowWidth = nWidth;                                                                                      \
    }                                                                                                                \
    Class::Class(const Class& source) : CFOBaseEndObject(source) {}                                                  \
    Class& Class::operator=(const Class& source)                                                                     \
    {                                                                                                                \
        CFOBaseEndObject::operator=(source);                                                                         \
        return *this;                                                                                                \
    }                                                                                                                \
    Class::~Class() {}                                                                                               \
    CFOBaseEndObject* Class::Copy() const { return new Class(*this); }

// The arrow styles that name an end object: 1 to 39.
enum { FO_END_OBJECT_FIRST = 1, FO_END_OBJECT_LAST = 39 };

// A new end object of the arrow style with its kind's default size and no
// points; null for a style outside 1 to 39 or when it cannot be made.
MVX_API CFOBaseEndObject* FOCreateEndObject(int nStyle);
