#pragma once
// The graph entries of the two automation surfaces: the links of the model,
// the links and linked shapes of a node (direct and by depth-first walks),
// ports and their links, link ends, composite children, list-shape fields,
// type tests, ids and the port switches. Only reads, apart from the port
// and switch changers and SetShapeID. A handle of the wrong kind answers 0.

#include "control/FOPAutoTarget.h"

#include <oleauto.h>

class FOPAutoLinkQuery
{
public:
    // The lists of a node, each built anew by every call.
    enum NodeList
    {
        AllLinks,
        FromLinks,
        ToLinks,
        LinkShapes,
        LinkFromShapes,
        LinkToShapes,
        WalkAll,
        WalkFrom,
        WalkTo
    };

    static long GetLinkCount(const FOPAutoTarget& t);
    static long GetLinkAt(const FOPAutoTarget& t, long nIndex);
    static long NodeCount(const FOPAutoTarget& t, long node, int nList);
    // Counts only links in the link lists and only ports shapes in the others.
    static long NodeAt(const FOPAutoTarget& t, long node, long nIndex, int nList);

    static long GetPortCount(const FOPAutoTarget& t, long shape);
    static long GetPortAt(const FOPAutoTarget& t, long shape, long nIndex);
    static long GetPortLinkCount(const FOPAutoTarget& t, long port);
    static long GetPortLinkAt(const FOPAutoTarget& t, long port, long nIndex);
    // The parent shape (bShape) or the port at the from (bFrom) or to end.
    static long LinkEnd(const FOPAutoTarget& t, long link, BOOL bFrom, BOOL bShape);
    static long GetPortParent(const FOPAutoTarget& t, long port);
    static long GetCenterPort(const FOPAutoTarget& t, long shape);
    static long AddDefaultPort(const FOPAutoTarget& t, long shape, double xScale, double yScale);
    static void RemoveAllPorts(const FOPAutoTarget& t, long shape);
    static long GetChildCount(const FOPAutoTarget& t, long shape);
    static long GetChildAt(const FOPAutoTarget& t, long shape, long nIndex);

    static long FindPortFromIndex(const FOPAutoTarget& t, long shape, short nIndex, BOOL bLeftPort);
    static long GetFieldCount(const FOPAutoTarget& t, long shape);
    static BSTR GetFieldCaption(const FOPAutoTarget& t, long shape, short nIndex);

    // Run-time class tests (a subclass counts).
    enum Kind
    {
        KindStatic,
        KindPorts,
        KindLink,
        KindComposite,
        KindGroup,
        KindPort,
        KindForm
    };
    static BOOL IsKind(const FOPAutoTarget& t, long shape, int nKind);
    static BOOL IsKindShape(const FOPAutoTarget& t, long shape, long nType);
    static long GetShapeType(const FOPAutoTarget& t, long shape);
    static long GetShapeID(const FOPAutoTarget& t, long shape);
    static void SetShapeID(const FOPAutoTarget& t, long shape, long nId);

    static BOOL GetShowPort(const FOPAutoTarget& t);
    // The view's ShowPort; the control then fires DoSetShowPort.
    static void SetShowPort(const FOPAutoTarget& t, BOOL bShow);
    static void ShowPortPinName(const FOPAutoTarget& t, BOOL bShow);

    // The view operations behind the At entries: the index-th entry as a
    // handle, 0 out of range or for the wrong kind.
    static long PortOfShapeAt(CFODrawShape* pShape, int nIndex);
    static long LinkOfPortAt(CFODrawShape* pPort, int nIndex);
    static long ChildOfCompositeAt(CFODrawShape* pShape, int nIndex);
};
