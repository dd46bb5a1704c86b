// Shape creation by coordinates through the method host's dispatch
// interface, on a script view and a plain data model: the class made, its
// caption and name, one undo step per shape, the arrows, the table's
// rectangle and the picture files.
#include "MethodHostSupport.h"

#include "model/FOModelPropIds.h"
#include "render/FOGlobalData.h"
#include "shapes/area/FOAreaKinds.h"
#include "shapes/area/FOAreaRectKinds.h"
#include "shapes/basic/CFORectShape.h"
#include "shapes/core/FOPHandleTable.h"
#include "shapes/core/FOShapeGlobals.h"
#include "shapes/lines/FOLineKinds.h"
#include "shapes/special/CFOCaptionShape.h"
#include "shapes/special/CFOEMFShape.h"
#include "shapes/special/CFOHyLinkShape.h"
#include "shapes/special/CFOImageShape.h"
#include "shapes/special/CFOStaticShape.h"
#include "shapes/special/CFOWMFShape.h"
#include "shapes/table/FOTableKinds.h"

#include <string>
#include <vector>

namespace {

struct CreateEntry
{
    const char* pszName;
    DISPID id;
    const char* pszKinds; // s short, l long, b boolean, t text
    const CRuntimeClass* pClass;
    bool bLineFamily;
};

const CreateEntry kCreates[] = {
    {"AddRectShape", 86, "sssst", RUNTIME_CLASS(CFORectShape), false},
    {"AddTextShape", 87, "sssst", RUNTIME_CLASS(CFOStaticShape), false},
    {"AddEllipseShape", 88, "sssst", RUNTIME_CLASS(CFOEllipseShape), false},
    {"AddRoundRectShape", 89, "sssst", RUNTIME_CLASS(CFOPNewRoundRectShape), false},
    {"AddHyLinkShape", 90, "sssst", RUNTIME_CLASS(CFOHyLinkShape), false},
    {"AddBmpFileShape", 91, "sssstt", RUNTIME_CLASS(CFOImageShape), false},
    {"AddEmfFileShape", 92, "sssstt", RUNTIME_CLASS(CFOEMFShape), false},
    {"AddWmfFileShape", 93, "sssstt", RUNTIME_CLASS(CFOWMFShape), false},
    {"AddLineShape", 97, "llllb", RUNTIME_CLASS(CFOLineShape), true},
    {"AddDimLineShape", 98, "lllllb", RUNTIME_CLASS(CFODimLineShape), true},
    {"AddArcLineShape", 300, "lllllb", RUNTIME_CLASS(CFOPArcShape), true},
    {"AddTabShape", 301, "llllllbbb", RUNTIME_CLASS(CFOGridShape), true},
    {"AddPieShape", 303, "llllllll", RUNTIME_CLASS(CFOPPieShape), true},
    {"AddEllipseChordShape", 304, "llllllll", RUNTIME_CLASS(CFOPChordShape), true},
    {"AddArcLine2Shape", 305, "llllllllb", RUNTIME_CLASS(CFOPArcShape2), true},
    {"AddExtLineShape", 314, "llllb", RUNTIME_CLASS(CFOPExtLineShape), true},
    {"AddHorzDimLineShape", 315, "lllllb", RUNTIME_CLASS(CFOPHorzDimLineShape), true},
    {"AddVertDimLineShape", 316, "lllllb", RUNTIME_CLASS(CFOPVertDimLineShape), true},
    {"AddRadiusDimLineShape", 317, "lllllb", RUNTIME_CLASS(CFOPRadiusDimLineShape), true},
    {"AddCaptionShape", 318, "llllllb", RUNTIME_CLASS(CFOCaptionShape), true},
    {"AddRectCalloutShape", 319, "llllll", RUNTIME_CLASS(CFOPRectCalloutShape), true},
    {"AddRoundCalloutShape", 320, "llllll", RUNTIME_CLASS(CFOPRoundCalloutShape), true},
    {"AddCloudCalloutShape", 321, "llllll", RUNTIME_CLASS(CFOPCloudCalloutShape), true},
};

// Arguments of the kinds: the rectangle (100, 100, 300, 200) first, then
// 3 for each further number, TRUE and the text "A".
std::vector<VARIANT> ArgsOf(const char* pszKinds)
{
    const long nCoords[] = {100, 100, 300, 200};
    std::vector<VARIANT> args;
    int i = 0;
    for (const char* k = pszKinds; *k; ++k, ++i) {
        const long n = i < 4 ? nCoords[i] : 3;
        switch (*k) {
        case 's': args.push_back(VShort(short(n))); break;
        case 'l': args.push_back(VLong(n)); break;
        case 'b': args.push_back(VarBool(true)); break;
        default: args.push_back(VarStr("A")); break;
        }
    }
    return args;
}

// Calls by id with the arguments (cleared afterwards); the long result.
long CallHandle(IDispatch* pDisp, DISPID id, std::vector<VARIANT> args)
{
    std::reverse(args.begin(), args.end());
    DISPPARAMS params = {args.empty() ? nullptr : args.data(), nullptr, UINT(args.size()), 0};
    VARIANT result;
    VariantInit(&result);
    const HRESULT hr = pDisp->Invoke(id, IID_NULL, 0, DISPATCH_METHOD, &params, &result, nullptr, nullptr);
    for (VARIANT& v : args)
        VariantClear(&v);
    if (FAILED(hr) || V_VT(&result) != VT_I4)
        return -1;
    return V_I4(&result);
}

int IntProp(CFODrawShape* pShape, int nPropId)
{
    FO_VALUE value;
    value.m_nValue = -1;
    pShape->GetPropValue(value, nPropId);
    return value.m_nValue;
}

// Sets the library's default arrow type for a test and puts it back.
class DefaultArrowType
{
public:
    explicit DefaultArrowType(int nType) : m_nOld(gfxData.m_nDefArrowType) { FOSetDefaultArrowType(nType); }
    ~DefaultArrowType() { FOSetDefaultArrowType(m_nOld); }

private:
    int m_nOld;
};

// A 2 x 2 24-bit bitmap file.
bool WriteSmallBmp(const CString& strPath)
{
    BITMAPINFOHEADER bih = {};
    bih.biSize = sizeof(bih);
    bih.biWidth = 2;
    bih.biHeight = 2;
    bih.biPlanes = 1;
    bih.biBitCount = 24;
    const BYTE rows[2][8] = {{0, 0, 255, 0, 255, 0, 0, 0}, {255, 0, 0, 255, 255, 255, 0, 0}};
    BITMAPFILEHEADER bfh = {};
    bfh.bfType = 0x4D42;
    bfh.bfOffBits = sizeof(bfh) + sizeof(bih);
    bfh.bfSize = bfh.bfOffBits + sizeof(rows);
    FILE* f = fopen(strPath, "wb");
    if (!f)
        return false;
    fwrite(&bfh, sizeof(bfh), 1, f);
    fwrite(&bih, sizeof(bih), 1, f);
    fwrite(rows, sizeof(rows), 1, f);
    fclose(f);
    return true;
}

CString BinPath(const char* pszName)
{
    char dir[MAX_PATH];
    ::GetCurrentDirectoryA(MAX_PATH, dir);
    return CString(dir) + "\\" + pszName;
}

} // namespace

// Each entry makes one shape of its class, in the model, as one undo step.
TEST_F(BoundHostTest, EveryEntryMakesItsShapeAsOneUndoStep)
{
    IDispatch* pDisp = host->GetIDispatch(FALSE);
    for (const CreateEntry& e : kCreates) {
        SCOPED_TRACE(e.pszName);
        std::wstring wname(e.pszName, e.pszName + strlen(e.pszName));
        EXPECT_EQ(Disp().IdOf(wname.c_str()), e.id);
        model.SetModifiedFlag(FALSE);
        const int nBefore = model.GetCompsCount();
        const long hShape = CallHandle(pDisp, e.id, ArgsOf(e.pszKinds));
        ASSERT_NE(hShape, 0);
        ASSERT_NE(hShape, -1);
        CFODrawShape* pShape = FOPHandleTable::Find<CFODrawShape>(hShape);
        ASSERT_NE(pShape, nullptr);
        EXPECT_EQ(pShape->GetRuntimeClass(), e.pClass);
        EXPECT_TRUE(InModel(pShape));
        EXPECT_EQ(model.GetCompsCount(), nBefore + 1);
        EXPECT_TRUE(model.IsModified());
        if (e.bLineFamily)
            EXPECT_EQ(pShape->GetObjectCaption(), model.GetUniqueCaption(pShape->GetType()));
        else
            EXPECT_EQ(pShape->GetObjectCaption(), CString("A"));
        CString strName;
        strName.Format("%s%d", LPCSTR(model.CreateBaseName(pShape->GetType())),
                       FOPGetShapeMaxIndex(int(pShape->GetType())));
        EXPECT_EQ(pShape->GetObjectName(), strName);
        ASSERT_TRUE(model.CanUndo());
        model.Undo();
        EXPECT_EQ(model.GetCompsCount(), nBefore);
    }
}

TEST_F(BoundHostTest, TwoByteCoordinatesKeepTheirSignAndOrder)
{
    IDispatch* pDisp = host->GetIDispatch(FALSE);
    struct Case
    {
        short l, t, r, b;
    };
    for (const Case& c : {Case{-5, -7, 10, 10}, Case{300, 100, 100, 200}, Case{-32768, 0, 32767, 5}}) {
        const long hShape =
            CallHandle(pDisp, 86, {VShort(c.l), VShort(c.t), VShort(c.r), VShort(c.b), VarStr("R")});
        CFORectShape* pRect = FOPHandleTable::Find<CFORectShape>(hShape);
        ASSERT_NE(pRect, nullptr);
        EXPECT_EQ(pRect->GetPointAt(0), CPoint(c.l, c.t));
        EXPECT_EQ(pRect->GetPointAt(2), CPoint(c.r, c.b));
    }
}

TEST_F(BoundHostTest, AnEmptyCaptionGivesAShapeWithAnEmptyCaption)
{
    const long hShape = Disp().Long(86, {VShort(0), VShort(0), VShort(50), VShort(50), VarStr("")});
    CFODrawShape* pShape = FOPHandleTable::Find<CFODrawShape>(hShape);
    ASSERT_NE(pShape, nullptr);
    EXPECT_TRUE(pShape->GetObjectCaption().IsEmpty());
    EXPECT_FALSE(pShape->GetObjectName().IsEmpty());
}

TEST_F(BoundHostTest, PictureEntriesMakeTheirShapeWhetherOrNotTheFileReads)
{
    const CString strBmp = BinPath("host_create_small.bmp");
    ASSERT_TRUE(WriteSmallBmp(strBmp));
    const long hLoaded = Disp().Long(91, {VShort(0), VShort(0), VShort(40), VShort(40), VarStr(strBmp), VarStr("P")});
    CFOImageShape* pLoaded = FOPHandleTable::Find<CFOImageShape>(hLoaded);
    ASSERT_NE(pLoaded, nullptr);
    ASSERT_NE(pLoaded->GetPtr(), nullptr);
    EXPECT_EQ(pLoaded->GetPtr()->GetWidth(), 2);
    ::DeleteFileA(strBmp);

    const CString strMissing = BinPath("no_such_picture");
    for (DISPID id : {91, 92, 93}) {
        const long hShape = Disp().Long(
            id, {VShort(0), VShort(0), VShort(40), VShort(40), VarStr(strMissing + (id == 91 ? ".bmp" : ".emf")),
                 VarStr("P")});
        CFODrawShape* pShape = FOPHandleTable::Find<CFODrawShape>(hShape);
        ASSERT_NE(pShape, nullptr) << id;
        EXPECT_TRUE(InModel(pShape));
        if (CFOImageShape* pImage = dynamic_cast<CFOImageShape*>(pShape)) {
            EXPECT_EQ(pImage->GetPtr(), nullptr);
        }
        if (CFOEMFShape* pMeta = dynamic_cast<CFOEMFShape*>(pShape)) {
            EXPECT_EQ(pMeta->GetMetafile().GetSize(), 0);
        }
    }
}

// The host gives its arrows the library's default arrow type, only when
// asked, at the end or at both ends as the entry has them.
TEST_F(BoundHostTest, ArrowsTakeTheDefaultArrowTypeWhereTheEntryHasThem)
{
    const DefaultArrowType arrows(7);
    struct Case
    {
        DISPID id;
        const char* pszKinds;
        bool bEnd, bStart;
    };
    const Case cases[] = {
        {97, "llllb", true, false},    {314, "llllb", true, false},     {98, "lllllb", true, true},
        {315, "lllllb", true, true},   {300, "lllllb", true, true},     {305, "llllllllb", true, true},
        {318, "llllllb", true, true},
    };
    IDispatch* pDisp = host->GetIDispatch(FALSE);
    for (const Case& c : cases) {
        for (bool bArrow : {false, true}) {
            std::vector<VARIANT> args = ArgsOf(c.pszKinds);
            V_BOOL(&args.back()) = bArrow ? VARIANT_TRUE : VARIANT_FALSE;
            CFODrawShape* pShape = FOPHandleTable::Find<CFODrawShape>(CallHandle(pDisp, c.id, args));
            ASSERT_NE(pShape, nullptr) << c.id;
            EXPECT_EQ(IntProp(pShape, P_ID_ENDARROW) == 7, bArrow && c.bEnd) << c.id << " " << bArrow;
            EXPECT_EQ(IntProp(pShape, P_ID_STARTARROW) == 7, bArrow && c.bStart) << c.id << " " << bArrow;
        }
    }
}

TEST_F(BoundHostTest, AnEmptyOrSmallTableRectangleBecomesTwoHundredByOneFifty)
{
    struct Case
    {
        long l, t, r, b;
        FOPRect rcExpected;
    };
    const Case cases[] = {
        {500, 400, 500, 400, FOPRect(400, 325, 600, 475)},
        {0, 0, 10, 15, FOPRect(-100, -75, 100, 75)},
        {50, 50, 40, 90, FOPRect(-50, -25, 150, 125)},
        {0, 0, 11, 15, FOPRect(0, 0, 11, 15)},
        {0, 0, 5, 20, FOPRect(0, 0, 5, 20)},
        {10, 20, 310, 220, FOPRect(10, 20, 310, 220)},
    };
    for (const Case& c : cases) {
        const long hShape = Disp().Long(301, {VLong(c.l), VLong(c.t), VLong(c.r), VLong(c.b), VLong(4), VLong(3),
                                              VarBool(true), VarBool(false), VarBool(false)});
        CFOGridShape* pGrid = FOPHandleTable::Find<CFOGridShape>(hShape);
        ASSERT_NE(pGrid, nullptr);
        FOPRect rc = pGrid->GetSnapRect();
        EXPECT_EQ(CRect(rc), CRect(c.rcExpected)) << c.l << "," << c.t << "," << c.r << "," << c.b;
        EXPECT_EQ(pGrid->GetRowCount(), 4);
        EXPECT_EQ(pGrid->GetColCount(), 3);
        EXPECT_TRUE(pGrid->IsFixRowHeaderShow());
        EXPECT_FALSE(pGrid->IsFixColHeaderShow());
        EXPECT_FALSE(pGrid->IsGridLineShow());
    }
}

TEST_F(BoundHostTest, AModelMissingTheViewStillTakesTheShapes)
{
    // The host needs only its model for creation.
    host->SetCanvasWnd(nullptr);
    const long hShape = Disp().Long(97, {VLong(0), VLong(0), VLong(100), VLong(50), VarBool(false)});
    CFOLineShape* pLine = FOPHandleTable::Find<CFOLineShape>(hShape);
    ASSERT_NE(pLine, nullptr);
    EXPECT_TRUE(InModel(pLine));
    // Without the model nothing is made.
    host->SetCurModel(nullptr);
    const int nCount = model.GetCompsCount();
    EXPECT_EQ(Disp().Long(97, {VLong(0), VLong(0), VLong(100), VLong(50), VarBool(false)}), 0);
    EXPECT_EQ(model.GetCompsCount(), nCount);
}

TEST_F(BoundHostTest, TableCountsOutOfReachMakeNothing)
{
    struct Case
    {
        long nRows, nCols;
        bool bMade;
    };
    const Case cases[] = {{0, 0, true}, {256, 256, true}, {-1, 3, false}, {3, -1, false}, {257, 256, false},
                          {100000, 100000, false}, {0x7FFFFFFF, 2, false}};
    for (const Case& c : cases) {
        const int nBefore = model.GetCompsCount();
        const long hShape = Disp().Long(301, {VLong(0), VLong(0), VLong(300), VLong(200), VLong(c.nRows),
                                              VLong(c.nCols), VarBool(true), VarBool(true), VarBool(true)});
        EXPECT_EQ(hShape != 0, c.bMade) << c.nRows << " x " << c.nCols;
        EXPECT_EQ(model.GetCompsCount(), nBefore + (c.bMade ? 1 : 0));
    }
}
