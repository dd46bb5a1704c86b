#pragma once
// The port: a one-point shape on a parent shape where link ends attach. Its
// link point is its position; its x and y scale (0 at the left or top edge
// of the parent's frame, 1 at the right or bottom, -0.9 while not placed)
// let the parent put it back after a transform. It holds a reference on
// each link of its link list and of its lay-on list; the parent pointer
// holds none.

#include "framework/CGdiObject.h"
#include "shapes/core/CFODrawShape.h"
#include "shapes/core/CFOTypedShapeObList.h"

class CFOLinkShape;
class CFOMatrix;

// Shape type id of the port.
constexpr UINT FO_COMP_PORT = 90;

// The side of its parent a port keeps (property 1203).
enum FOPPortCenterAtSide
{
    PortCenter = 1,
    PortTop = 2,
    PortRight = 3,
    PortBottom = 4,
    PortLeft = 5
};

// The figure a port is drawn with (property 1202); any other value is a
// type the renderer draws.
enum FOPPortType
{
    PortHidden = -1,
    PortRectangle = 0,
    PortEllipse = 1,
    PortDiamond = 2,
    PortTriangleUp = 3,
    PortTriangleDown = 4,
    PortCross = 5,
    PortHaloCross = 6,
    PortTriangleRight = 7,
    PortTriangleLeft = 8,
    PortChevronRight = 9,
    PortChevronLeft = 10
};

class MVX_API CFOPortShape : public CFODrawShape
{
    DECLARE_SERIAL(CFOPortShape)

public:
    CFOPortShape();
    CFOPortShape(const CFOPortShape& source);
    virtual ~CFOPortShape();
    // No links, index -1; the parent, centre and shown flags stay this port's.
    CFOPortShape& operator=(const CFOPortShape& source);

    // ---- Overrides of the shape base
    void Serialize(CArchive& ar) override;
    BOOL SaveDocument(LPCSTR lpszPathName) override;
    BOOL OpenDocument(LPCSTR lpszPathName) override;
    // At the rectangle's centre, without a parent; the caption is not used.
    void Create(const FOPRect& rcPos, const CString& strCaption = CString()) override;
    FOPRect GetBoundRect() const override;
    void GeometryUpdated(CFOArea* pArea) override;
    void ExtUpdateComp() override;
    void BuildUniquePortName() override;
    CFODrawShape* Copy() const override;
    void ApplyAbsMatrixData(const CFOMatrix& m) override;
    void SetScale(double sx, double sy) override;
    using CFODrawShape::ScaleShape;
    void ScaleShape(double sx, double sy, double rx, double ry) override;
    void ScaleTrackShape(double sx, double sy, double rx, double ry) override;
    void RotateShape(int nAngle, double cx, double cy) override;
    void RotateTrackShape(int nAngle, double cx, double cy) override;
    void DoResizeAndMove(const FOPPoint& ptRef, double dXScale, double dYScale, const FOPPoint& ptMove) override;
    BOOL OffsetPoint(int nIndex, CPoint ptOffset) override;
    using CFODrawShape::OffsetAllPoints;
    void OffsetAllPoints(const CPoint& ptOffset) override;
    void DoAddCustProp() override;
    int DoGetInitPropValue(FO_VALUE& value, const int& nPropId) const override;
    void OnTextEditProperties() override;
    void GetNormalSpotLocation(CFOPHandleList& list) override;
    void GetVisioNormalSpotLocation(CFOPHandleList& list) override;
    void GetPointSpotLocation(CFOPHandleList& list) override;
    BOOL GetRotateSpotLocation(CPoint& pt) override;
    void UpdatePosition() override;
    BOOL TrackOffsetPoint(int nIndex, CPoint ptOffset) override;
    void TrackOffsetAllPoints(CPoint ptOffset, CPoint ptRef) override;
    void TrackUpdatePoints() override;
    FOPRect GetTrackPosition() override;
    void SetCurrentValue(const double& dValue) override;
    void SetSimpleValue(const double& dValue) override;
    void ClearDC(CDC* pDC) override;
    // Drawing in device pixels (CFOPortShape_Draw.cpp).
    void PrepareDC(CDC* pDC) override;
    BOOL DoPreDraw(CDC* pDC) override;
    void OnDraw(CDC* pDC) override;
    void OnDrawFlat(CDC* pDC) override;
    void OnDraw3d(CDC* pDC) override;
    void OnDrawTrackCustom(CDC* pDC) override;
    void SVG_GenFill(CString& strSvg, const CString& strFill, const CString& strStroke) override;

    // ---- The port's own operations, in slot order
    virtual void Create(const CPoint& pt, CFODrawShape* pParent);
    virtual CFODrawShape* GetParentComp() const { return m_pParentShape; }
    virtual void SetParentComp(CFODrawShape* pParent) { m_pParentShape = pParent; }
    virtual CFODrawShape* GetPinShape() const;
    virtual CPoint GetLinkPoint() const;
    virtual void BreakAllLinks();
    virtual void SetLinkPoint(const CPoint& pt, BOOL bUpdateLinks = TRUE);
    virtual void RepositionPoint(const CRect& rc);
    virtual void RepositionTrackPoint(const CRect& rc);
    virtual CPoint GetLinkTrackPoint() const;
    virtual BYTE GetDirection(BYTE nLinkDir);
    virtual BYTE GetNewDirection(const CPoint& pt);
    virtual double GetToBoundDistance(const int& nBit);
    virtual CPoint GetFromLinkTrackPoint(CFOLinkShape* pLink) const;
    virtual CPoint GetToLinkTrackPoint(CFOLinkShape* pLink) const;
    virtual void SetLinkTrackPoint(const CPoint& pt, const CPoint& ptRef);
    virtual BOOL HitTest(const CPoint& pt, const int& nExtra);
    virtual BOOL HitTest(const CPoint& pt);
    virtual CRect GetPortRect() const;
    virtual CPoint GetLinkPointFromPoint(const CPoint& pt);
    virtual CPoint GetFromLinkPoint(CFOLinkShape* pLink) const;
    virtual CPoint GetToLinkPoint(CFOLinkShape* pLink) const;
    virtual float GetFromLinkDir(CFOLinkShape* pLink);
    virtual float GetToLinkDir(CFOLinkShape* pLink);
    virtual CFODrawShape* GetPortBoundParent(CFOPortShape* pPort) const;
    virtual int GetLinkDir(const int& nSide) const;
    virtual BOOL IsInSameNode(CFOPortShape* pPort) const;
    virtual void GenPortArea(CFOArea* pArea);
    virtual CPoint PickNearest(const CPoint& pt);
    virtual int NumLinksBetween(CFOPortShape* pA, CFOPortShape* pB) const;
    virtual int GetLinkCount() const { return m_listLinks.GetCount(); }
    virtual void AddLinkShape(CFOLinkShape* pLink);
    virtual void AddLayLinkShape(CFOLinkShape* pLink);
    virtual void AddDestinationLink(CFOLinkShape* pLink);
    virtual void AddSourceLink(CFOLinkShape* pLink);
    virtual void RemoveLinkShape(CFOLinkShape* pLink);
    virtual void RemoveLayLinkShape(CFOLinkShape* pLink);
    virtual void RemoveAllLinkShapes();
    virtual int GetLinkShapes(CFOTypedShapeObList<CFODrawShape*>* pList);
    virtual int GetLinkToThisPortShapes(CFOTypedShapeObList<CFODrawShape*>* pList);
    virtual int GetLinkFromThisPortShapes(CFOTypedShapeObList<CFODrawShape*>* pList);
    virtual int GetAllFromLinks(CFOTypedShapeObList<CFODrawShape*>* pList);
    virtual int GetAllToLinks(CFOTypedShapeObList<CFODrawShape*>* pList);
    virtual int DestinationLinksCount();
    virtual int SourceLinksCount();
    virtual CFODrawShape* FindByID(const int& nId);
    virtual double GetXScale() const { return m_dXScale; }
    virtual double GetYScale() const { return m_dYScale; }
    virtual BOOL IsCenterPort();
    virtual CSize DoGenDirs(CFOLinkShape* pLink, const CPoint& pt, const CRect& rc, CFOPortShape* pOther);
    virtual CSize DoGenTrackDirs(CFOLinkShape* pLink, const CPoint& pt, const CRect& rc, CFOPortShape* pOther);
    virtual int GetCorrectLength(double& dRatio, const int& bVertSide, const int& bHorzSide);
    virtual void OnDrawTrackCustom2(CDC* pDC);
    virtual void CheckForm();

    // ---- Plain members
    CFOTypedShapeObList<CFODrawShape*>* GetLinksList() { return &m_listLinks; }
    CFOTypedShapeObList<CFODrawShape*>* GetLayLinks() { return &m_listLayLinks; }
    CFODrawShape* Node() const { return GetParentComp(); }
    CPoint GetPortCenter() const { return GetLinkPoint(); }
    // The port rectangle around a point: the port size, halves truncated,
    // one more to the right and bottom.
    CRect GenPortRect(const CPoint& pt) const;
    BOOL IsMakeSureCenter() const { return m_bMakeSureCenter; }
    void SetMakeSureCenter(BOOL bCenter) { m_bMakeSureCenter = bCenter; }
    int GetPortIndex() const { return m_nPortIndex; }
    void SetPortIndex(int nIndex) { m_nPortIndex = nIndex; }
    BOOL IsShown() const { return m_bShown; }
    void SetShown(BOOL bShown) { m_bShown = bShown; }
    // Made on the fly for a link: not picked, not stored once it has no link.
    BOOL IsPickingExcluded() const { return m_bPickingExcluded; }
    void SetPickingExcluded(BOOL bExcluded) { m_bPickingExcluded = bExcluded; }
    // The text its shape gives an in or out port; not stored.
    CString GetInOutText() const { return m_strInOutText; }
    void SetInOutText(const CString& strText) { m_strInOutText = strText; }

    int GetPortWidth() const;
    void SetPortWidth(const int& nWidth);
    int GetPortHeight() const;
    void SetPortHeight(const int& nHeight);
    int GetPortType() const;
    void SetPortType(const int& nType);
    int GetCenterAtSide() const;
    void SetCenterAtSide(const int& nSide);
    void SetPortSide(const int& nSide);
    int GetPortConnectType() const;
    void SetPortConnectType(const int& nType);
    void SetInputMode();
    void SetOutputMode();
    void SetInOutMode();
    BOOL IsInput() const;
    BOOL IsOutput() const;
    BOOL IsInOut() const;
    BOOL CanAddMoreLink() const;
    BOOL IsAlreadyLinked() const { return GetLinkCount() > 0; }
    BOOL ContainsLink(CFOLinkShape* pLink) const;
    // The side of the parent (0 none, 1 left, 2 top, 3 right, 4 bottom).
    int PortAtSide();
    void UpdatePortSides();

    int DestinationLinks(CFOTypedShapeObList<CFODrawShape*>* pList) { return GetAllFromLinks(pList); }
    int SourceLinks(CFOTypedShapeObList<CFODrawShape*>* pList) { return GetAllToLinks(pList); }
    BOOL IsLinked(CFOPortShape* pA, CFOPortShape* pB) const;
    BOOL IsLinked(CFOPortShape* pPort) const;
    CFOLinkShape* GetLinkedLinkShape(CFOPortShape* pPort) const;
    static BOOL IsInSameNode(CFOPortShape* pA, CFOPortShape* pB);
    void GetAllFromLayOnLinks(CFOLinkShape* pSkip, CFOTypedShapeObList<CFODrawShape*>* pList, CFOPortShape* pThird);
    void GetAllToLayOnLinks(CFOLinkShape* pLink, CFOTypedShapeObList<CFODrawShape*>* pList, CFOPortShape* pThird);

    // ---- Direction and link-end geometry (CFOPortShape_Direction.cpp)
    // Side mode of a point: 1 left, 2 top, 3 right, 4 bottom, 5 centre.
    int GetDirMode(const CPoint& pt);
    int ToSpot();
    int FromSpot() { return ToSpot(); }
    CPoint& GetOrthoToPoint(CPoint& pt);
    // The nearest point on the link's inner segments; the segment index and
    // the percentage along it are written when a segment was searched.
    CPoint NearestPoint(const CPoint& pt, CFOLinkShape* pLink, int& nIndex, float& fPercent);
    CPoint NearestPointTrack(const CPoint& pt, CFOLinkShape* pLink, int& nIndex, float& fPercent);

protected:
    // Moves every attached link end to the link point (or the track point).
    void UpdateLinkEnds();
    void UpdateTrackLinkEnds();
    // The side classification shared by GetDirMode and GetNewDirection:
    // 0 centre, 1 left, 2 top, 3 right, 4 bottom; -1 without a parent.
    int ClassifySide(const CPoint& pt);
    int HitHalfSide(double dBase) const;
    // The flags drawing reads, and the figures (CFOPortShape_Draw.cpp).
    void DrawTrackFigure(CDC* pDC);
    // Restores what PrepareDC saved.
    void ClearDCState(CDC* pDC);
    // Records written before version 17.
    void SerializeOldRecord(CArchive& ar, int nVersion);

    CFOTypedShapeObList<CFODrawShape*> m_listLinks;
    CFOTypedShapeObList<CFODrawShape*> m_listLayLinks;
    CFODrawShape* m_pParentShape;
    double m_dXScale;
    double m_dYScale;
    BOOL m_bMakeSureCenter;
    int m_nPortType;
    int m_nPortIndex;
    BOOL m_bShown;
    BOOL m_bPickingExcluded;
    // PrepareDC saved the DC (full-property ports only) and selected these.
    int m_nSavedDC;
    CString m_strInOutText;
    CPen m_penFull;
    CBrush m_brushFull;

private:
    void InitPortMembers();
};
