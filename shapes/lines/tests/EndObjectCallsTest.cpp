// The renderer calls each kind makes to draw and to track itself, in order,
// recorded by a renderer installed for the test.
#include <gtest/gtest.h>

#include "framework/CGdiObject.h"
#include "render/CFOPVisualProxy.h"
#include "shapes/lines/CFOArrowEndObjects.h"
#include "shapes/lines/CFOBaseEndObject.h"
#include "tests/DibSurface.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

std::string Pt(const CPoint& p)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "%ld,%ld", long(p.x), long(p.y));
    return buf;
}

std::string Two(const char* what, const CPoint& a, const CPoint& b, const char* tail = "")
{
    char buf[96];
    std::snprintf(buf, sizeof buf, "%s %s %s%s", what, Pt(a).c_str(), Pt(b).c_str(), tail);
    return buf;
}

void AddPoints(std::string& s, const POINT* pts, int n)
{
    for (int i = 0; i < n; i++) {
        s.append(" ");
        s.append(Pt(CPoint(pts[i])));
    }
}

bool NullBrush(CDC* pDC)
{
    return ::GetCurrentObject(pDC->m_hDC, OBJ_BRUSH) == ::GetStockObject(NULL_BRUSH);
}

// Records the end objects' renderer calls as short texts.
class CallProxy : public CFOPVisualProxy
{
    DECLARE_DYNCREATE(CallProxy)
public:
    static inline std::vector<std::string> calls;

    void DoDrawArrowLine(CDC*, const CPoint& a, const CPoint& b) override
    {
        calls.push_back(Two("line", a, b));
    }
    void GDILine(CDC*, const CPoint& a, const CPoint& b) override
    {
        calls.push_back(Two("gdiline", a, b));
    }
    void DoDrawArrowAngleArcLine(CDC*, const CPoint& ptStart, const CPoint& ptCenter, const int& nRadius,
                                 const float& fStart, const float& fSweep, const DWORD& crColor,
                                 const int& bFilled) override
    {
        char buf[96];
        std::snprintf(buf, sizeof buf, "circle %s r%d from %s %g %g fill%d %06lX", Pt(ptCenter).c_str(), nRadius,
                      Pt(ptStart).c_str(), double(fStart), double(fSweep), bFilled, (unsigned long)crColor);
        calls.push_back(buf);
    }
    void GDIEllipse(CDC* pDC, RECT* rc) override
    {
        calls.push_back(Two("ellipse", CPoint(rc->left, rc->top), CPoint(rc->right, rc->bottom),
                            NullBrush(pDC) ? " hollow" : " brush"));
    }
    void DoDrawArrowPolygon(CDC* pDC, POINT* pts, int n, const DWORD& crColor) override
    {
        LOGBRUSH lb = {};
        ::GetObjectA(::GetCurrentObject(pDC->m_hDC, OBJ_BRUSH), sizeof lb, &lb);
        const bool bNullPen = ::GetCurrentObject(pDC->m_hDC, OBJ_PEN) == ::GetStockObject(NULL_PEN);
        char buf[48];
        std::snprintf(buf, sizeof buf, "poly %06lX brush %06lX%s", (unsigned long)crColor, (unsigned long)lb.lbColor,
                      bNullPen ? " nopen" : "");
        std::string s = buf;
        AddPoints(s, pts, n);
        calls.push_back(s);
    }
    void GDIPolygon(CDC* pDC, POINT* pts, int n) override
    {
        std::string s = NullBrush(pDC) ? "gdipoly hollow" : "gdipoly brush";
        AddPoints(s, pts, n);
        calls.push_back(s);
    }
};
IMPLEMENT_DYNCREATE(CallProxy, CFOPVisualProxy)

// The calls of drawing (OnDrawLine in a red pen) and of tracking.
std::vector<std::string> Calls(CFOBaseEndObject& obj, bool bTrack)
{
    DibSurface s;
    CPen pen;
    pen.CreatePen(PS_SOLID, 1, RGB(255, 0, 0));
    CPen* pOld = s.dc.SelectObject(&pen);
    EXPECT_TRUE(CFOPVisualProxy::ChangeVisualProxy(RUNTIME_CLASS(CallProxy)));
    CallProxy::calls.clear();
    if (bTrack)
        obj.OnDrawTrack(&s.dc);
    else
        obj.OnDrawLine(&s.dc);
    CFOPVisualProxy::ChangeVisualProxy(RUNTIME_CLASS(CFOPVisualProxy));
    s.dc.SelectObject(pOld);
    return CallProxy::calls;
}

struct CallCase
{
    int nStyle;
    std::vector<std::string> draw, track;
};

} // namespace

// P = (100, 50) reached from the left, L = 10, W = 4: L / 2 and W differ.
TEST(EndObjectCalls, DrawingAndTrackingByKind)
{
    const std::vector<CallCase> cases = {
        {1,
         {"line 100,50 90,54", "line 100,50 90,46", "line 100,50 90,50"},
         {"gdiline 100,50 90,54", "gdiline 100,50 90,46", "gdiline 100,50 90,50"}},
        {3,
         {"poly 0000FF brush 0000FF 100,50 80,54 90,50 80,46"},
         {"gdipoly hollow 100,50 80,54 90,50 80,46"}},
        {9,
         {"poly 0000FF brush 0000FF nopen 90,54 90,46 100,46 100,54"},
         {"gdipoly hollow 90,54 90,46 100,46 100,54"}},
        {10, {"circle 100,50 r10 from 105,50 0 360 fill0 000000"}, {"ellipse 90,40 110,60 hollow"}},
        {11, {"circle 100,50 r10 from 105,50 0 360 fill1 0000FF"}, {"ellipse 90,40 110,60 hollow"}},
        {14,
         {"line 90,54 100,46", "line 100,50 90,50"},
         {"gdiline 100,50 90,50", "gdiline 90,54 100,46"}},
        {15,
         {"line 90,54 90,46", "line 100,50 90,50"},
         {"gdiline 100,50 90,54", "gdiline 90,54 90,46"}},
        {20,
         {"line 90,50 100,54", "line 90,50 100,46", "circle 85,50 r5 from 90,50 0 360 fill0 000000",
          "line 100,50 90,50"},
         {"gdiline 90,50 100,54", "gdiline 90,50 100,46", "ellipse 80,45 90,55 hollow", "gdiline 90,50 100,50",
          "gdiline 100,50 90,50"}},
        {21,
         {"line 93,54 93,46", "circle 85,50 r5 from 90,50 0 360 fill0 000000", "line 100,50 90,50"},
         {"gdiline 93,54 93,46", "ellipse 80,45 90,55 hollow", "gdiline 90,50 100,50", "gdiline 90,50 100,50"}},
        {22,
         {"line 90,54 90,46", "circle 100,50 r10 from 105,50 0 360 fill0 000000"},
         {"ellipse 90,40 110,60 hollow", "gdiline 90,54 90,46"}},
        {26,
         {"circle 100,50 r10 from 105,50 0 360 fill1 0000FF", "line 90,54 90,46"},
         {"ellipse 90,40 110,60 hollow", "gdiline 90,54 90,46"}},
        {25,
         {"line 95,50 90,54", "line 90,54 85,50", "line 85,50 90,46", "line 90,46 95,50",
          "circle 100,50 r5 from 105,50 0 360 fill0 000000"},
         {"ellipse 95,45 105,55 hollow", "gdiline 95,50 90,54", "gdiline 90,54 85,50", "gdiline 85,50 90,46",
          "gdiline 90,46 95,50"}},
        {29,
         {"circle 100,50 r4 from 104,50 0 360 fill1 0000FF", "line 95,50 90,54", "line 90,54 85,50",
          "line 85,50 90,46", "line 90,46 95,50"},
         {"ellipse 96,46 104,54 hollow", "gdiline 95,50 90,54", "gdiline 90,54 85,50", "gdiline 85,50 90,46",
          "gdiline 90,46 95,50"}},
        {31,
         {"poly 0000FF brush 0000FF 100,50 95,54 95,46", "poly 0000FF brush 0000FF 95,50 90,54 90,46"},
         {"gdiline 100,50 95,54", "gdiline 95,54 95,46", "gdiline 95,46 100,50", "gdiline 95,50 90,54",
          "gdiline 90,54 90,46", "gdiline 90,46 95,50"}},
        {35,
         {"circle 100,50 r4 from 104,50 0 360 fill1 000000", "line 95,50 90,54", "line 90,54 90,46",
          "line 90,46 95,50"},
         {"ellipse 96,46 104,54 hollow", "gdiline 95,50 90,54", "gdiline 90,54 90,46", "gdiline 90,46 95,50"}},
        {36,
         {"line 95,54 95,46", "line 95,46 90,50", "line 90,50 95,54",
          "circle 100,50 r5 from 105,50 0 360 fill0 000000"},
         {"ellipse 95,45 105,55 hollow", "gdiline 95,54 95,46", "gdiline 95,46 90,50", "gdiline 90,50 95,54"}},
        {37,
         {"circle 100,50 r4 from 104,50 0 360 fill1 0000FF", "line 95,54 95,46", "line 95,46 90,50",
          "line 90,50 95,54"},
         {"ellipse 96,46 104,54 hollow", "gdiline 95,54 95,46", "gdiline 95,46 90,50", "gdiline 90,50 95,54"}},
        {38,
         {"line 100,46 90,46", "line 90,46 90,54", "line 90,54 100,54", "line 100,50 90,50"},
         {"gdiline 100,46 90,46", "gdiline 90,46 90,54", "gdiline 90,54 100,54", "gdiline 100,50 90,50"}},
    };
    for (const CallCase& c : cases) {
        std::unique_ptr<CFOBaseEndObject> obj(FOCreateEndObject(c.nStyle));
        obj->SetArrowLength(10);
        obj->SetArrowWidth(4);
        obj->SetLineColor(RGB(0, 0, 255));
        obj->SetLineEndPoints(CPoint(100, 50), CPoint(0, 50));
        EXPECT_EQ(c.draw, Calls(*obj, false)) << "style " << c.nStyle;
        EXPECT_EQ(c.track, Calls(*obj, true)) << "style " << c.nStyle << " track";
    }
}

TEST(EndObjectCalls, TrackingDrawsWhatDrawingDrawsForTheStrokeKinds)
{
    // Line for line, the same segments in the same order.
    for (int nStyle : {1, 2, 4, 6, 8, 12, 16, 17, 18, 19, 30, 32, 33, 38, 39}) {
        std::unique_ptr<CFOBaseEndObject> obj(FOCreateEndObject(nStyle));
        obj->SetArrowLength(12);
        obj->SetArrowWidth(6);
        obj->SetLineEndPoints(CPoint(40, 20), CPoint(3, 50));
        std::vector<std::string> draw = Calls(*obj, false);
        for (std::string& s : draw) {
            std::string t("gdi");
            t.append(s);
            s = t;
        }
        EXPECT_FALSE(draw.empty()) << nStyle;
        EXPECT_EQ(draw, Calls(*obj, true)) << nStyle;
    }
}

TEST(EndObjectCalls, TheBaseAndTheLineArrowDrawOneFilledPolygon)
{
    CFOLineArrowObject arrow;
    arrow.SetArrowLength(10);
    arrow.SetLineColor(RGB(0, 0, 255));
    arrow.SetLineEndPoints(CPoint(100, 50), CPoint(0, 50));
    EXPECT_EQ(std::vector<std::string>{"poly 0000FF brush 0000FF 0,50 10,45 10,55"}, Calls(arrow, false));
    EXPECT_EQ(std::vector<std::string>{"gdipoly hollow 0,50 10,45 10,55"}, Calls(arrow, true));

    // Fewer than two points: nothing.
    CFOBaseEndObject bare;
    POINT one = {5, 5};
    bare.SetPoints(&one, 1);
    EXPECT_TRUE(Calls(bare, false).empty());
    EXPECT_TRUE(Calls(bare, true).empty());
}
