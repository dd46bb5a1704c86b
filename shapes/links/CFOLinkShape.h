#pragma once
// The link: a polyline shape whose two ends attach to ports. This class
// keeps the ends, the third port a link lies on, the stored names of its
// end ports, and moves an end when the port it is attached to moves. The
// link subsystem builds routing, drawing and its record on it.
//
// The link does not own its ports; a port's link list holds the references
// on the links attached to it.

#include "framework/CArray.h"
#include "shapes/core/CFODrawShape.h"

class CFOPortShape;
class CFOLineConnect;

// Shape type id of the link.
constexpr UINT FO_COMP_LINK = 91;

class MVX_API CFOLinkShape : public CFODrawShape
{
    DECLARE_SERIAL(CFOLinkShape)

public:
    CFOLinkShape();
    CFOLinkShape(const CFOLinkShape& source);
    virtual ~CFOLinkShape();
    CFOLinkShape& operator=(const CFOLinkShape& source);

    CFODrawShape* Copy() const override;
    // A straight link from the top-left to the bottom-right corner.
    void Create(const FOPRect& rcPos, const CString& strCaption = CString()) override;
    void TrackUpdatePoints() override;
    // The shape record, then the five end numbers of ResetAllIndex.
    void Serialize(CArchive& ar) override;

    virtual void SetFromPort(CFOPortShape* pPort);
    virtual void SetToPort(CFOPortShape* pPort);
    virtual CFOPortShape* GetFromPort() const { return m_pFromPort; }
    virtual CFOPortShape* GetToPort() const { return m_pToPort; }
    virtual void SetThirdPort(CFOPortShape* pPort, CFOLinkShape* pLink);
    // Detaches whichever end is attached to the port.
    virtual void BreakFromPort(CFOPortShape* pPort);
    // Moves the end attached to the port (both for a loop on one port).
    virtual void PortLocalPoint(CFOPortShape* pPort, const CPoint& pt);
    virtual void TrackPortLocalPoint(CFOPortShape* pPort, const CPoint& pt);

    CFOPortShape* FromPort() const { return GetFromPort(); }
    CFOPortShape* ToPort() const { return GetToPort(); }
    CFOPortShape* GetThirdPort() const { return m_pThirdPort; }
    CFOLinkShape* GetThirdLink() const { return m_pThirdLink; }
    BOOL IsFromPort(const CFOPortShape* pPort) const { return pPort && pPort == GetFromPort(); }
    BOOL IsToPort(const CFOPortShape* pPort) const { return pPort && pPort == GetToPort(); }
    // The parents of the end ports, or null.
    CFODrawShape* FromNode() const;
    CFODrawShape* GetStartShape() const { return FromNode(); }
    CFODrawShape* GetEndShape() const;
    CFODrawShape* ToNode() const { return GetEndShape(); }
    // The shape at the other end seen from the port; null when the port is
    // not an end of the link.
    CFODrawShape* GetLinkShape(const CFOPortShape* pPort) const;
    // The start shape when the port is the link's end, and the end shape
    // when the port is its start.
    CFODrawShape* GetLinkToShape(const CFOPortShape* pPort) const;
    CFODrawShape* GetLinkFromShape(const CFOPortShape* pPort) const;

    // The names of the end ports that the link keeps for re-attaching.
    CString GetStartPortName() const { return m_strStartPortName; }
    CString GetEndPortName() const { return m_strEndPortName; }
    void SetStartPortName(const CString& strName) { m_strStartPortName = strName; }
    void SetEndPortName(const CString& strName) { m_strEndPortName = strName; }

    // Least members the model's spot moves and temp-list test use; the
    // link subsystem completes them (CFOLinkShape_Least.cpp).
    // The shape that owns the third port, or null.
    CFODrawShape* ThirdNode() const;
    // A link is a line: FALSE.
    BOOL IsShapeClosed() const override;
    // The old-layout-style switch: while on, moving an inner spot keeps the
    // link's old routing.
    int IsOldLayoutStyle() const { return m_bOldLayoutStyle; }
    void EnableOldLayoutStyle(const int& bOld) { m_bOldLayoutStyle = bOld; }
    // Where the point lies along the other link, 0 to 1 by length.
    virtual void DoUpdateLayPercent(CFOLinkShape* pOther, const CPoint& pt);
    double GetLayPercent() const { return m_dLayPercent; }
    // The crossing of segment a-b with the link nearest to a; 0 when the
    // segment does not meet it.
    virtual int GetNearestIntersectionPoint(const CPoint& a, const CPoint& b, CPoint& ptResult);
    // The port at the other end seen from the port (the start for any port
    // that is not the start).
    CFOPortShape* GetOtherPort(const CFOPortShape* pPort) const
    {
        return pPort && pPort == GetFromPort() ? GetToPort() : GetFromPort();
    }
    // Whether the link's inner points may be placed by hand.
    virtual BOOL IsAllowPointEdit() const { return TRUE; }

    // Least members link creation and line jumps use; the link subsystem
    // completes them (CFOLinkShape_Least.cpp).
    using CFODrawShape::Create;
    // The link through the points, attached at the given ends (either may
    // be null); fewer than two points make a link of one point repeated.
    virtual void Create(CArray<CPoint, CPoint>* pPoints, CFOPortShape* pFrom, CFOPortShape* pTo);
    // Whether the link draws jumps where others cross it.
    virtual BOOL IsSupportBridge() const { return TRUE; }
    // Adds to the segment the points where this link's segments cross it.
    virtual void UpdateSegmentBridges(CFOLineConnect* pSegment, CFOLinkShape* pOwner);

    // Records the ends by number: the link indexes of the from and to
    // shapes, the positions of the two ports among their shapes' ports and
    // the link index of the link the third port lies on; -1 for no end.
    virtual void ResetAllIndex();
    void GetIndexID(int& nFrom, int& nTo, int& nFromPort, int& nToPort, int& nLayOn) const;

    // Least member the add-link action uses; the link subsystem completes
    // it (CFOLinkShape_Least.cpp). Lays the points out again between the
    // attached ends; TRUE when a point moved.
    virtual int RelayoutPoints();

    // Least members the canvas's drag outlines use; the link subsystem
    // completes them (CFOLinkShape_Least.cpp). Each changes only the track
    // points. The whole displacement since the drag began, from the link's
    // own points (no accumulation):
    virtual void TrackOnlyLinkPoints(CPoint ptOffset, CPoint pt2);
    // Adds the displacement to the present track points (accumulates).
    virtual void TrackOtherPoints(CPoint ptOffset, CPoint pt2);
    // Track points back to the link's points.
    virtual void TrackUpdateOtherPoints();
    // Moves track point nIndex by the offset from its point.
    virtual BOOL TrackLinkOffsetPoint(int nIndex, CPoint ptOffset);

    // Least members the press on a link's grips uses; the link subsystem
    // completes them (CFOLinkShape_Least.cpp). An end point of the link
    // counts as a port point.
    virtual BOOL IsPortPoint(int nIndex) const;
    // The ends may not be moved away from their ports.
    virtual BOOL IsStartLinkLocked() const { return m_bStartLinkLocked; }
    virtual BOOL IsEndLinkLocked() const { return m_bEndLinkLocked; }
    void SetStartLinkLocked(const BOOL& b) { m_bStartLinkLocked = b; }
    void SetEndLinkLocked(const BOOL& b) { m_bEndLinkLocked = b; }
    // Least member the canvas's point insertion uses until the link
    // subsystem completes it: the link's points may be edited (bends may be
    // added); on for every link.
    virtual BOOL IsAllowPointEdit() { return m_bAllowPointEdit; }
    void SetAllowPointEdit(const BOOL& bAllow) { m_bAllowPointEdit = bAllow; }

protected:
    CFOPortShape* m_pFromPort;
    CFOPortShape* m_pToPort;
    CFOPortShape* m_pThirdPort;
    CFOLinkShape* m_pThirdLink;
    CString m_strStartPortName;
    CString m_strEndPortName;
    int m_nEndIndex[5];
    int m_bOldLayoutStyle = FALSE;
    double m_dLayPercent = 0.0;
    BOOL m_bStartLinkLocked = FALSE;
    BOOL m_bEndLinkLocked = FALSE;
    BOOL m_bAllowPointEdit = TRUE;
};

// The link a shape pointer of a link list stands for.
inline CFOLinkShape* FOLinkOf(CFODrawShape* pShape)
{
    return static_cast<CFOLinkShape*>(pShape);
}
