#pragma once
// Helpers of the action family tests: a model that records the shape
// operations the actions call (and still makes them), and a fixture that
// runs actions through the model's history while an observer keeps the ids
// and texts it is told.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ActionTestSupport.h"
#include "model/CFODataModel.h"

namespace family_test {

// One recorded model call: its name, the shape, and the numbers it got.
struct Call
{
    std::string name;
    CFODrawShape* pShape = nullptr;
    long a = 0, b = 0;
    double x = 0, y = 0;
    int n = 0;
};

class RecordingModel : public CFODataModel
{
public:
    std::vector<Call> calls;

    int SizeShapeAnchor(CFODrawShape* p, CPoint pt) override
    {
        return Note("Anchor", p, pt, CFODataModel::SizeShapeAnchor(p, pt));
    }
    int SizeShapeExtAnchor(CFODrawShape* p, CPoint pt) override
    {
        return Note("ExtAnchor", p, pt, CFODataModel::SizeShapeExtAnchor(p, pt));
    }
    int SizeShapeThirdAnchor(CFODrawShape* p, CPoint pt) override
    {
        return Note("ThirdAnchor", p, pt, CFODataModel::SizeShapeThirdAnchor(p, pt));
    }
    int SizeShapeFourAnchor(CFODrawShape* p, CPoint pt) override
    {
        return Note("FourAnchor", p, pt, CFODataModel::SizeShapeFourAnchor(p, pt));
    }
    int SizeShapeFiveAnchor(CFODrawShape* p, CPoint pt) override
    {
        return Note("FiveAnchor", p, pt, CFODataModel::SizeShapeFiveAnchor(p, pt));
    }
    int SizeShapeCenterAnchor(CFODrawShape* p, CPoint pt) override
    {
        return Note("CenterAnchor", p, pt, CFODataModel::SizeShapeCenterAnchor(p, pt));
    }
    int SizeShapeTextAnchor(CFODrawShape* p, CPoint pt) override
    {
        return Note("TextAnchor", p, pt, CFODataModel::SizeShapeTextAnchor(p, pt));
    }
    int SizeShapeUserAnchor(CFODrawShape* p, const int& nIndex, CPoint pt) override
    {
        const int r = CFODataModel::SizeShapeUserAnchor(p, nIndex, pt);
        Note("UserAnchor", p, pt, r);
        calls.back().n = nIndex;
        return r;
    }
    int ScaleVisioShape(CFODrawShape* p, CPoint pt, int nHandle) override
    {
        const int r = CFODataModel::ScaleVisioShape(p, pt, nHandle);
        Note("VisioHandle", p, pt, r);
        calls.back().n = nHandle;
        return r;
    }
    int RotateShape(CFODrawShape* p, double x, double y, int nAngle) override
    {
        Call c{"Rotate", p, 0, 0, x, y, nAngle};
        calls.push_back(c);
        return CFODataModel::RotateShape(p, x, y, nAngle);
    }
    int ScaleShape(CFODrawShape* p, double fx, double fy, FO_CONTROL_HANDLE nHandle) override
    {
        Call c{"Scale", p, 0, 0, fx, fy, int(nHandle)};
        calls.push_back(c);
        return CFODataModel::ScaleShape(p, fx, fy, nHandle);
    }
    int ScaleShapeExt(const CFOTypedShapeObList<CFODrawShape*>& list, const double& dX, const double& dY,
                      double fx, double fy) override
    {
        Call c{"ScaleExt", nullptr, long(dX), long(dY), fx, fy, int(list.GetCount())};
        calls.push_back(c);
        return CFODataModel::ScaleShapeExt(list, dX, dY, fx, fy);
    }
    int RotateShapeExt(const CFOTypedShapeObList<CFODrawShape*>& list,
                       const CFOTypedShapeObList<CFODrawShape*>& listRef, double x, double y, int nAngle) override
    {
        Call c{"RotateExt", nullptr, long(list.GetCount()), long(listRef.GetCount()), x, y, nAngle};
        calls.push_back(c);
        return CFODataModel::RotateShapeExt(list, listRef, x, y, nAngle);
    }

private:
    int Note(const char* pszName, CFODrawShape* p, CPoint pt, int nResult)
    {
        Call c;
        c.name = pszName;
        c.pShape = p;
        c.a = pt.x;
        c.b = pt.y;
        calls.push_back(c);
        return nResult;
    }
};

template <class Model> class HistoryFixture : public ::testing::Test
{
protected:
    void SetUp() override { model.AttachObserver(&observer); }
    void TearDown() override { model.DetachObserver(&observer); }

    // Hands the action to the history, deleting it when refused.
    BOOL Run(CFOBaseAction* pAction)
    {
        if (model.Do(pAction, TRUE))
            return TRUE;
        delete pAction;
        return FALSE;
    }

    Model model;
    action_test::IdObserver observer;
};

} // namespace family_test
