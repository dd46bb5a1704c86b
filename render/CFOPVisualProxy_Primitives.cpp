// The renderer's GDI primitives, markers and simple lines.
#include "render/CFOPVisualProxy.h"

#include "framework/CDC.h"
#include "framework/CGdiObject.h"

void CFOPVisualProxy::GDILine(CDC* pDC, const CPoint& from, const CPoint& to)
{
    pDC->MoveTo(from);
    pDC->LineTo(to);
}

void CFOPVisualProxy::GDIRect(CDC* pDC, RECT* rect) { pDC->Rectangle(rect); }

void CFOPVisualProxy::GDIEllipse(CDC* pDC, RECT* rect) { pDC->Ellipse(rect); }

void CFOPVisualProxy::GDIPolygon(CDC* pDC, POINT* points, int count) { pDC->Polygon(points, count); }

void CFOPVisualProxy::GDIFillRect(CDC* pDC, RECT* rect, CBrush* brush)
{
    ::FillRect(pDC->m_hDC, rect, brush ? HBRUSH(brush->m_hObject) : nullptr);
}

void CFOPVisualProxy::DoDrawTextOutX(CDC* pDC, const int& x, const int& y, const CString& text)
{
    pDC->TextOut(x, y, text);
}
