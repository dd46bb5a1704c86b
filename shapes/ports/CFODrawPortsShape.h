#pragma once
// The shape with ports: a drawing shape that owns a list of ports, makes its
// default ports, finds ports by position, name, key, id, index or mouse
// position, keeps them in place through every transform, draws and stores
// them, and answers the link and graph queries of a diagram node.
//
// Every port in the list has this shape as its parent; the list holds one
// reference on each. Queries append to the caller's list and never clear it.

#include "framework/CArray.h"
#include "framework/CObArray.h"
#include "shapes/core/CFODrawShape.h"
#include "shapes/core/CFOTypedShapeObList.h"
#include "shapes/ports/CFOPortShape.h"

class CFOLinkShape;

// The positions CreateDefaultPortExt places a port at.
enum PortPositon
{
    PortPosCenter = 0,
    PortPosTopLeft = 1,
    PortPosTopCenter = 2,
    PortPosTopRight = 3,
    PortPosRightCenter = 4,
    PortPosBottomRight = 5,
    PortPosBottomCenter = 6,
    PortPosBottomLeft = 7,
    PortPosLeftCenter = 8
};

typedef CFOTypedShapeObList<CFODrawShape*> CFOShapeList;
typedef CFOTypedShapeObList<CFOPortShape*> CFOPortList;

class MVX_API CFODrawPortsShape : public CFODrawShape
{
    DECLARE_SERIAL(CFODrawPortsShape)

public:
    CFODrawPortsShape();
    CFODrawPortsShape(const CFODrawPortsShape& source);
    virtual ~CFODrawPortsShape();
    CFODrawPortsShape& operator=(const CFODrawPortsShape& source);

    // ---- Overrides of the shape base
    void Serialize(CArchive& ar) override;
    BOOL SaveDocument(LPCSTR lpszPathName) override;
    BOOL OpenDocument(LPCSTR lpszPathName) override;
    void Create(const FOPRect& rcPos, const CString& strCaption = CString()) override;
    void CalcExtendBoundRect(FOPRect& rcBound) const override;
    FOPRect GetPortsMaxBoundRect() const override;
    void SizeShape(const FOPRect& rcNew, double dXFactor, double dYFactor) override;
    void GeometryUpdated(CFOArea* pArea) override;
    void UpdateComp() override;
    void ExtGeometryUpdated(CFOArea* pArea) override;
    void BuildUniquePortName() override;
    CFODrawShape* Copy() const override;
    void InitLayout() override;
    void SetParentWnd(CFOPCanvasCore* pCanvas) override;
    void SetModel(CFODataModel* pModel) override;
    void UpdateHardWay() override;
    void ApplyAbsMatrixData(const CFOMatrix& m) override;
    void RepositionPortsNew(const CRect& rcOld, const CRect& rcNew) override;
    void BuildIndexForProp() override;
    using CFODrawShape::ScaleShape;
    void ScaleShape(double sx, double sy, double rx, double ry) override;
    void ScaleTrackShape(double sx, double sy, double rx, double ry) override;
    void ScaleVisioShape(const FOPRect& rc, CFOMatrix* pMatrix, const CPoint& pt, int nHandle) override;
    void ScaleVisioTrackShape(const FOPRect& rc, CFOMatrix* pMatrix, const CPoint& pt, int nHandle) override;
    void RotateShape(int nAngle, double cx, double cy) override;
    void SkewXShape(int nAngle, double cx, double cy) override;
    void SkewTrackXShape(int nAngle, double cx, double cy) override;
    void SkewYShape(int nAngle, double cx, double cy) override;
    void SkewTrackYShape(int nAngle, double cx, double cy) override;
    void RotateTrackShape(int nAngle, double cx, double cy) override;
    void PositionShape(const CRect& rc) override;
    void DoResizeAndMove(const FOPPoint& ptRef, double dXScale, double dYScale, const FOPPoint& ptMove) override;
    BOOL OffsetPoint(int nIndex, CPoint ptOffset) override;
    using CFODrawShape::OffsetAllPoints;
    void OffsetAllPoints(const CPoint& ptOffset) override;
    void RepositionPorts() override;
    BOOL GetAllPortsCenters(CArray<CPoint, CPoint>& arCenters) override;
    void Mirror(const CPoint& pt1, const CPoint& pt2) override;
    void MirrorTrack(const CPoint& pt1, const CPoint& pt2) override;
    void ExportToSVG(CStdioFile* pFile) override;
    void CacheProperties() override;
    void OnTextEditProperties() override;
    void OnDrawTrackCustom(CDC* pDC) override;
    void OnDrawShadow(CDC* pDC) override;
    void PrepareDC(CDC* pDC) override;
    void OnDraw(CDC* pDC) override;
    void OnDrawPorts(CDC* pDC, int bShow) override;
    void ClearDC(CDC* pDC) override;
    void UpdatePosition() override;
    BOOL TrackOffsetPoint(int nIndex, CPoint ptOffset) override;
    void TrackOffsetAllPoints(CPoint ptOffset, CPoint ptRef) override;
    void TrackOffsetPoints(int dx, int dy, CPoint ptRef) override;
    void TrackUpdatePoints() override;

    // ---- Own operations, in slot order
    virtual int GetAllPortsTrackCenters(CArray<CPoint, CPoint>& arCenters);
    virtual int GetAllLinkedPorts(CFOShapeList* pList);
    virtual CFOPortShape* InPort(const int& nIndex);
    virtual CFOPortShape* OutPort(const int& nIndex);
    virtual CFOPortShape* GetIn();
    virtual CFOPortShape* GetOut();
    virtual int GetTotalIn();
    virtual int GetTotalOut();
    virtual double InValue(const int& nIndex);
    virtual void SetInVal(const double& dValue);
    virtual void SetInVal2(const int& nIndex, const double& dValue);
    virtual void SetOutVal(const double& dValue);
    virtual void SetOutVal2(const int& nIndex, const double& dValue);
    virtual CString InText(const int& nIndex);
    virtual void SetInText(const CString& strText);
    virtual void SetInText2(const int& nIndex, const CString& strText);
    virtual void SetOutText(const CString& strText);
    virtual void SetOutText2(const int& nIndex, const CString& strText);
    virtual void CheckForm();
    virtual void GenPortsIndexs();
    virtual CFOPortShape* GetPortByIndex(const int& nIndex);
    virtual void GetSidePorts(CFOShapeList* pList, int nSide);
    virtual void LayoutPorts();
    virtual void OnDrawTrackPorts(CDC* pDC);
    virtual int GetPortsCount() const { return m_listPorts.GetCount(); }
    virtual void AddNewPort(CFOPortShape* pPort);
    virtual void InsertNewPort(CFOPortShape* pPort);
    virtual void AddPorts(const CFOPortList& ports);
    virtual void RemovePort(CFOPortShape* pPort);
    virtual void RemovePorts(const CFOPortList& ports);
    virtual void RemoveAllPorts();
    virtual int GetPortCount() const { return m_listPorts.GetCount(); }
    virtual void RemoveAllLinks();
    virtual CFOPortShape* HitTest(const CPoint& pt, const int& nExt);
    virtual CFOPortShape* HitTestPort(const CPoint& pt, int nTolerance) const;
    virtual CFOPortShape* HitTestPortExt(CPoint pt, const int& nExt);
    virtual CFOPortShape* FindPort(double xs, double ys);
    virtual CFOPortShape* FindPortByName(const CString& strName);
    virtual CFOPortShape* FindPortByKey1(const CString& strKey);
    virtual CFOPortShape* FindPortByID(const int& nId);
    virtual CFOPortShape* GetPortAt(const int& nIndex);
    virtual CFODrawShape* FindByID(const int& nId);
    virtual int GetAllLinkShapes(CFOShapeList* pList);
    virtual int GetAllLinkToShapes(CFOShapeList* pList);
    virtual int GetAllLinkFromShapes(CFOShapeList* pList);
    virtual BOOL HasLink();
    virtual int GetAllLinks(CFOShapeList* pList);
    virtual int GetAllFromLinks(CFOShapeList* pList);
    virtual int GetAllToLinks(CFOShapeList* pList);
    virtual BOOL IsLinkFrom(CFOLinkShape* pLink);
    virtual void GetLinksWithShape(CFODrawPortsShape* pOther, CFOShapeList* pList);
    virtual void GetLinksToShape(CFODrawPortsShape* pOther, CFOShapeList* pList);
    virtual void GetLinksFromShape(CFODrawPortsShape* pOther, CFOShapeList* pList);
    virtual CFOPortShape* GetOtherEndPortOnLink(CFOLinkShape* pLink);
    virtual CFOPortShape* GetPortOnLink(CFOLinkShape* pLink);
    virtual void GetLinksOnPort(CFOPortShape* pPort, CFOShapeList* pList);
    virtual CFODrawShape* GetOtherEndShapeOnLink(CFOLinkShape* pLink);
    virtual int GetShapesLinked(CFOShapeList* pList);
    virtual int GetShapesLinkedFrom(CFOShapeList* pList);
    virtual int GetShapesLinkedTo(CFOShapeList* pList);
    virtual void AddToLinks(CFOShapeList* pList);
    virtual void GetAllPorts(CFOShapeList& list);
    virtual void Collapse();
    virtual void Expand();
    virtual void ExpandAll();
    virtual CFOPortShape* GenDefaultPort(double xs, double ys);
    virtual CFOPortShape* CreateDefaultPort(double xs, double ys);
    virtual CFOPortShape* CreateDefaultPortWithLock(double xs, double ys);
    virtual CFOPortShape* CreatePortWithClass(CFOPortShape* pPort, double xs, double ys);
    virtual CFOPortShape* CreatePort(const CPoint& pt);
    virtual CFOPortShape* CreatePortWithClassAndPoint(CFOPortShape* pPort, const CPoint& pt);
    virtual CFOPortShape* CreateDefaultPortExt(PortPositon nPos);

    // ---- Plain members
    CFOPortList* Ports() { return &m_listPorts; }
    CFOPortList* GetPortsList() { return &m_listPorts; }
    void ClearAllAuto();
    void HideAllPorts();
    void ShowAlPorts(const int& bShow);
    CFOPortShape* CreateCenterPort();
    CFOPortShape* CreateLeftCenterPort();
    CFOPortShape* CreateTopCenterPort();
    CFOPortShape* CreateRightCenterPort();
    CFOPortShape* CreateBottomCenterPort();
    CFOPortShape* GetCenterPort();
    CFOPortShape* GetLeftCenterPort();
    CFOPortShape* GetTopCenterPort();
    CFOPortShape* GetRightCenterPort();
    CFOPortShape* GetBottomCenterPort();
    // 1 left, 2 top, 3 right, 4 bottom, 0 none.
    int PortAtSide(CFOPortShape* pPort);
    void UpdateAllPortSides();
    void UpdatePartPortSides();
    static CRect CombineRect(CRect a, CRect b);
    // The model's port switch; ports count as shown without a model.
    BOOL IsPortShow() const;

    // Links and graph queries.
    BOOL IsAllPortsLinked();
    int SourceLinksUnique(CFOShapeList* pList);
    int DestinationLinksUnique(CFOShapeList* pList);
    BOOL IsShapeLinked(CFODrawPortsShape* pOther);
    int Links(CFOShapeList* pList) { return GetAllLinks(pList); }
    int DestinationLinks(CFOShapeList* pList) { return GetAllFromLinks(pList); }
    int SourceLinks(CFOShapeList* pList) { return GetAllToLinks(pList); }
    int Destinations(CFOShapeList* pList) { return GetAllLinkFromShapes(pList); }
    int Nodes(CFOShapeList* pList) { return GetAllLinkToShapes(pList); }
    int Sources(CFOShapeList* pList) { return GetAllLinkToShapes(pList); }
    int DestinationCount();
    int SourceCount();
    BOOL IsExpanded() const { return m_bExpanded; }
    BOOL HasChildren();
    BOOL IsBossOf(CFODrawPortsShape* pBoss, CFODrawPortsShape* pShape);
    void AddSubtrees(CFOShapeList* pList);
    void AddReachable(CFOShapeList* pList, CFODrawPortsShape* pShape);

    // The tree layout's working values of the node.
    int m_nLayoutValues[6];
    BOOL m_bLayoutFlag;
    int m_nLayoutLevel[3];

protected:
    void BuildAllDefaultPorts();
    // Shared body of the five cached default-port getters.
    CFOPortShape* FindDefaultPort(CFOPortShape*& pCache, int nWhich);
    // The outermost owner of a shape: up the main shapes.
    static CFODrawShape* Outermost(CFODrawShape* pShape);
    void ExpandVisited(CFOShapeList& visited);
    void ExpandAllVisited(CFOShapeList& visited);
    CFOPortShape* FinishNewPort(CFOPortShape* pPort, double xs, double ys, const FOPRect& rc, BOOL bAdd);

    CFOPortShape* m_pTopCenterPort;
    CFOPortShape* m_pRightCenterPort;
    CFOPortShape* m_pLeftCenterPort;
    CFOPortShape* m_pBottomCenterPort;
    CFOPortShape* m_pCenterPort;
    CArray<CPoint, CPoint> m_arPoints;
    CStringArray m_arStrings;
    CFOPortList m_listPorts;
    BOOL m_bExpanded;
    BOOL m_bCollapsible;

private:
    void InitPortsMembers();
};
