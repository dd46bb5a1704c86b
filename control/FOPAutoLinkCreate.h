#pragma once
// Link creation of the two automation surfaces and the view operations
// behind it: links between the centre ports of two shapes, between two
// ports or two list fields, along the selection, through the point buffer,
// and a demonstration pair of linked rectangles. The no-undo creators put
// the link straight into the model; the others run add-link actions as one
// undo step.

#include "control/FOPAutoTarget.h"

#include "framework/CArray.h"
#include "framework/CRect.h"

class CFODrawPortsShape;
class CFOLinkShape;
class CFOListPortShape;
class CFOPortShape;

class FOPAutoLinkCreate
{
public:
    // ---- The entries
    static long AddLinkShapeNoUndo(const FOPAutoTarget& t, long FromNode, long ToNode, short LinkType,
                                   short arrowtype);
    static long LinkTwoField(const FOPAutoTarget& t, long FromPort, long ToPort);
    static long ConnectWithTwoPorts(const FOPAutoTarget& t, long portFirst, long portSecond);
    static long ConnectTwoShapes(const FOPAutoTarget& t, long shapefirst, long shapesecond);
    static void ConnectSelectShapes(const FOPAutoTarget& t);
    static void DoGenCreateLink(const FOPAutoTarget& t);
    static void MAddLinkShape(const FOPAutoTarget& t, CArray<CPoint, CPoint>& points, short nLinkType,
                              long FromPort, long ToPort, short arrowtype);
    static void InitLinkTypeAndArrow(const FOPAutoTarget& t, short nLinkType, short nArrowType);

    // ---- The view operations (bScript: the script view's variant)
    static CFOLinkShape* NoUndoLink(CFOPCanvasCore* pCanvas, BOOL bScript, CFODrawPortsShape* pFrom,
                                    CFODrawPortsShape* pTo, int nLinkType, int nArrow);
    static CFOLinkShape* FieldLink(CFOPCanvasCore* pCanvas, CFOListPortShape* pFrom, CFOListPortShape* pTo);
    // pLink: the link to place (the script view's link-tool link), or null
    // for a straight link.
    static CFOLinkShape* PortsLink(CFOPCanvasCore* pCanvas, CFOLinkShape* pLink, CFOPortShape* pFrom,
                                   CFOPortShape* pTo, int nArrow);
    static CFOLinkShape* ShapesLink(CFOPCanvasCore* pCanvas, CFODrawPortsShape* pFirst, CFODrawPortsShape* pSecond);
    static void SelectionLinks(CFOPCanvasCore* pCanvas);
    static void DemoLink(CFOPCanvasCore* pCanvas, BOOL bScript);
};
