// The tab model manager and its tab pages: naming, inserting before the
// current tab, deleting with the notices observers get, the tab-set archive
// and file, and the HTML index (left in artifacts/multipage_html/tabs_* for
// check_multipage_html.py).
#include <gtest/gtest.h>

#include "ModelArchiveSupport.h"
#include "ModelTestSupport.h"
#include "PageSetTestSupport.h"

#include "framework/CArchive.h"
#include "model/CFOTabModelManager.h"
#include "model/CFOTabPageModel.h"
#include "model/FOModelHints.h"
#include "render/FOGlobalData.h"
#include "shapes/back/CFOBackShape.h"
#include "shapes/basic/CFORectShape.h"
#include "shapes/core/CFOPPropertyCache.h"

#include <windows.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace {

std::vector<std::string> Captions(CFOTabModelManager& m)
{
    std::vector<std::string> out;
    for (int i = 0; i < m.GetTabCount(); i++)
        out.push_back(LPCSTR(m.GetTab(i).GetCaption()));
    return out;
}

// A manager with tabs of the given captions, appended in order, the given
// current tab, its notices so far forgotten.
struct Tabs
{
    explicit Tabs(std::initializer_list<const char*> captions = {}, int nCurrent = -1)
    {
        for (const char* p : captions)
            m.InsertTab(CString(p));
        m.SetCurrentTab(nCurrent);
        m.SetModifiedFlag(FALSE);
        m.AttachObserver(&obs);
    }
    ~Tabs() { m.DetachObserver(&obs); }
    CFOTabModelManager m;
    RecordingObserver obs;
};

void AddRect(CFODataModel* pPage, int x, const char* caption)
{
    CFORectShape* p = new CFORectShape;
    p->Create(FOPRect(x, 10, x + 50, 60), caption);
    ASSERT_TRUE(pPage->AddShape(p));
}

// ---- Tab pages

TEST(CFOTabPageModel, CopiesKeepCaptionAndManager)
{
    CFOTabModelManager m;
    CFOTabPageModel page;
    page.SetCaption("Pumps");
    page.SetDataManager(&m);
    EXPECT_FALSE(page.DoSavePropNow());

    CFOTabPageModel copied(page);
    EXPECT_STREQ("Pumps", copied.GetCaption());
    EXPECT_EQ(&m, copied.GetManager());
    CFOTabPageModel assigned;
    assigned = page;
    EXPECT_STREQ("Pumps", assigned.GetCaption());
    EXPECT_EQ(&m, assigned.GetManager());
    CFOTabPageModel* pCopy = page.Copy();
    ASSERT_NE(nullptr, pCopy);
    EXPECT_STREQ("Pumps", pCopy->GetCaption());
    EXPECT_EQ(&m, pCopy->GetManager());
    delete pCopy;
}

TEST(CFOTabPageModel, RecordEndsWithTheCaption)
{
    CFOTabPageModel page;
    page.SetCaption("Line 2");
    AddRect(&page, 0, "r");
    const ModelBytes bytes = StoredBytes([&](CArchive& ar) { page.Serialize(ar); });
    ModelBytes tail;
    PutString(tail, "Line 2");
    ASSERT_GT(bytes.size(), tail.size());
    EXPECT_EQ(tail, ModelBytes(bytes.end() - tail.size(), bytes.end()));

    CFOTabPageModel back;
    UINT nUsed = 0;
    ASSERT_EQ(-1, LoadBytes(bytes, [&](CArchive& ar) { back.Serialize(ar); }, &nUsed));
    EXPECT_EQ(bytes.size(), nUsed);
    EXPECT_STREQ("Line 2", back.GetCaption());
    EXPECT_EQ(1, back.GetCompsCount());
}

// ---- Naming and inserting

TEST(CFOTabModelManager, NewManager)
{
    CFOTabModelManager m;
    EXPECT_EQ(0, m.GetTabCount());
    EXPECT_EQ(-1, m.GetCurrentTab());
    EXPECT_EQ(0, m.GetSecondTab());
    EXPECT_EQ(1, m.GetTotalPrintPages());
    EXPECT_FALSE(m.IsModified());
    EXPECT_EQ(nullptr, m.GetTabPtr(0));
    EXPECT_EQ(nullptr, m.GetTabPtr(-1));
    m.SetTotalPrintPages(3);
    EXPECT_EQ(3, m.GetTotalPrintPages());
}

TEST(CFOTabModelManager, EmptyCaptionsAreNumberedWithTwoSpaces)
{
    Tabs t;
    std::vector<CFOTabPageModel*> pages;
    for (int i = 0; i < 3; i++)
        pages.push_back(t.m.InsertTab(CString()));
    EXPECT_EQ((std::vector<std::string>{"Page  1", "Page  2", "Page  3"}), Captions(t.m));
    EXPECT_EQ(-1, t.m.GetCurrentTab());
    ASSERT_EQ(3u, t.obs.notices.size());
    for (int i = 0; i < 3; i++) {
        EXPECT_EQ(&t.m.GetTab(i), pages[size_t(i)]);
        EXPECT_EQ(&t.m, pages[size_t(i)]->GetManager());
        EXPECT_TRUE(pages[size_t(i)]->IsModified());
        EXPECT_EQ(0, t.obs.notices[size_t(i)].lHint);
        EXPECT_EQ(pages[size_t(i)], t.obs.notices[size_t(i)].pObject);
        EXPECT_EQ(&t.m, t.obs.notices[size_t(i)].pSender);
    }
    EXPECT_TRUE(t.m.IsModified());
}

TEST(CFOTabModelManager, UniqueCaptionIgnoresCaseAndBlanks)
{
    Tabs t({"Page  1", " page  2 "});
    EXPECT_STREQ("Page  3", t.m.GetUniquePageCaption());
    EXPECT_EQ(1, t.m.FindModelWith("PAGE  2"));
    EXPECT_EQ(-1, t.m.FindModelWith("Page 2"));
    EXPECT_EQ(-1, t.m.FindModelWith(""));
    EXPECT_EQ(-1, t.m.FindModelWith("   "));
    EXPECT_TRUE(t.m.FindModelCaption("page  1"));
    EXPECT_FALSE(t.m.FindModelCaption(""));
    EXPECT_EQ(&t.m.GetTab(1), t.m.FindModelWithCaption("page  2"));
    EXPECT_EQ(&t.m.GetTab(0), t.m.FindModel("Page  1 "));
    EXPECT_EQ(nullptr, t.m.FindModel("Page  9"));
    // Only an empty caption is replaced; a blank one stays.
    EXPECT_STREQ(" ", t.m.InsertTab(CString(" "))->GetCaption());
}

TEST(CFOTabModelManager, InsertGoesBeforeTheCurrentTab)
{
    struct Case
    {
        int nCurrent;
        std::vector<std::string> want;
        int nWantCurrent;
    } cases[] = {
        {-1, {"A", "B", "C", "New"}, -1},
        {0, {"New", "A", "B", "C"}, 0},
        {1, {"A", "New", "B", "C"}, 1},
        {2, {"A", "B", "New", "C"}, 2},
        // A current index past the tabs inserts at the end and then names
        // the new page.
        {7, {"A", "B", "C", "New"}, 3},
    };
    for (const Case& c : cases) {
        Tabs t({"A", "B", "C"}, c.nCurrent);
        CFOTabPageModel* pNew = t.m.InsertTab(CString("New"));
        ASSERT_NE(nullptr, pNew);
        EXPECT_EQ(c.want, Captions(t.m)) << c.nCurrent;
        EXPECT_EQ(c.nWantCurrent, t.m.GetCurrentTab()) << c.nCurrent;
        if (c.nWantCurrent >= 0) {
            EXPECT_EQ(pNew, &t.m.GetTab(t.m.GetCurrentTab()));
        }
        EXPECT_EQ(4, t.m.GetTabCount());
        ASSERT_EQ(1u, t.obs.notices.size());
        EXPECT_EQ(pNew, t.obs.notices[0].pObject);
        EXPECT_TRUE(t.m.IsModified());
    }
}

TEST(CFOTabModelManager, InsertAGivenPage)
{
    Tabs t({"A"}, 0);
    CFOTabModelManager other;
    CFOTabPageModel* pNamed = new CFOTabPageModel;
    pNamed->SetCaption("Given");
    pNamed->SetDataManager(&other);
    EXPECT_EQ(pNamed, t.m.InsertTab(pNamed));
    EXPECT_EQ(&t.m, pNamed->GetManager());
    EXPECT_TRUE(pNamed->IsModified());

    CFOTabPageModel* pBlank = new CFOTabPageModel;
    EXPECT_EQ(pBlank, t.m.InsertTab(pBlank));
    EXPECT_EQ((std::vector<std::string>{"Page  1", "Given", "A"}), Captions(t.m));
    EXPECT_EQ(0, t.m.GetCurrentTab());
    EXPECT_EQ(2u, t.obs.notices.size());

    // Null, or a page the manager holds already, is refused.
    EXPECT_EQ(nullptr, t.m.InsertTab(static_cast<CFOTabPageModel*>(nullptr)));
    EXPECT_EQ(nullptr, t.m.InsertTab(pNamed));
    EXPECT_EQ(3, t.m.GetTabCount());
    EXPECT_EQ(2u, t.obs.notices.size());
}

// ---- Deleting

TEST(CFOTabModelManager, DeleteTab)
{
    struct Case
    {
        const char* name;
        std::vector<const char*> tabs;
        int nCurrent, nSecond, nDelete;
        BOOL bNotify; // DeleteTab; else DeleteTab2
        std::vector<std::string> want;
        int nWantCurrent, nWantSecond;
        const char* notified; // caption of the page sent with hint 0, or null
    } cases[] = {
        {"current goes", {"A", "B", "C"}, 1, 2, 1, TRUE, {"A", "C"}, 0, 0, "A"},
        {"current goes, quietly", {"A", "B", "C"}, 1, 2, 1, FALSE, {"A", "C"}, 0, 0, nullptr},
        {"other than current", {"A", "B", "C"}, 0, 1, 2, TRUE, {"A", "B"}, 0, 1, "A"},
        {"second index follows the count", {"A", "B", "C"}, 0, 2, 1, TRUE, {"A", "C"}, 0, 1, "A"},
        {"current left past the end", {"A", "B", "C"}, 2, 2, 0, TRUE, {"B", "C"}, 2, 1, nullptr},
        {"the only tab", {"A"}, 0, 0, 0, TRUE, {}, 0, 0, nullptr},
        {"no current tab", {"A", "B"}, -1, 0, 1, TRUE, {"A"}, -1, 0, nullptr},
        {"index below", {"A", "B"}, 1, 1, -1, TRUE, {"A", "B"}, 1, 1, nullptr},
        {"index past", {"A", "B"}, 1, 1, 2, TRUE, {"A", "B"}, 1, 1, nullptr},
    };
    for (const Case& c : cases) {
        Tabs t;
        for (const char* p : c.tabs)
            t.m.InsertTab(CString(p));
        t.m.SetCurrentTab(c.nCurrent);
        t.m.SetSecondTab(c.nSecond);
        t.obs.notices.clear();
        if (c.bNotify)
            t.m.DeleteTab(c.nDelete);
        else
            t.m.DeleteTab2(c.nDelete);
        EXPECT_EQ(c.want, Captions(t.m)) << c.name;
        EXPECT_EQ(c.nWantCurrent, t.m.GetCurrentTab()) << c.name;
        EXPECT_EQ(c.nWantSecond, t.m.GetSecondTab()) << c.name;
        if (c.notified) {
            ASSERT_EQ(1u, t.obs.notices.size()) << c.name;
            EXPECT_EQ(0, t.obs.notices[0].lHint);
            EXPECT_EQ(t.m.FindModel(c.notified), t.obs.notices[0].pObject) << c.name;
        } else {
            EXPECT_TRUE(t.obs.notices.empty()) << c.name;
        }
    }
}

TEST(CFOTabModelManager, DeleteTabByCaption)
{
    Tabs t({"A", "B", "C"}, 0);
    t.m.DeleteTabNew(" b");
    EXPECT_EQ((std::vector<std::string>{"A", "C"}), Captions(t.m));
    EXPECT_EQ(1u, t.obs.notices.size());
    t.m.DeleteTabNew("Z");
    t.m.DeleteTabNew("");
    EXPECT_EQ(2, t.m.GetTabCount());
    EXPECT_EQ(1u, t.obs.notices.size());
}

TEST(CFOTabModelManager, ADeletedPageTellsItsOwnObservers)
{
    // A canvas showing the page must learn that it goes, or it keeps a
    // pointer to a deleted model.
    for (BOOL bNotify : {TRUE, FALSE}) {
        Tabs t({"A", "B"}, 1);
        RecordingObserver pageObs;
        CFOTabPageModel* pPage = &t.m.GetTab(1);
        pPage->AttachObserver(&pageObs);
        if (bNotify)
            t.m.DeleteTab(1);
        else
            t.m.DeleteTab2(1);
        ASSERT_EQ(1u, pageObs.notices.size());
        EXPECT_EQ(FOP_HINT_MODEL_CLOSING, pageObs.notices[0].lHint);
        EXPECT_EQ(nullptr, pageObs.notices[0].pObject);
    }
}

TEST(CFOTabModelManager, DestructorSaysClosing)
{
    RecordingObserver obs, pageObs;
    {
        CFOTabModelManager m;
        m.InsertTab(CString("A"))->AttachObserver(&pageObs);
        m.AttachObserver(&obs);
    }
    ASSERT_EQ(1u, obs.notices.size());
    EXPECT_EQ(FOP_HINT_TABS_CLOSING, obs.notices[0].lHint);
    EXPECT_EQ(3085, obs.notices[0].lHint);
    EXPECT_EQ(nullptr, obs.notices[0].pObject);
    ASSERT_EQ(1u, pageObs.notices.size());
    EXPECT_EQ(FOP_HINT_MODEL_CLOSING, pageObs.notices[0].lHint);
}

// ---- Observers, flags, counts

TEST(CFOTabModelManager, ObserversInAttachmentOrder)
{
    Tabs t;
    std::vector<RecordingObserver*> order;
    RecordingObserver second;
    t.obs.pOrder = &order;
    second.pOrder = &order;
    t.m.AttachObserver(&second);
    t.m.AttachObserver(&second);
    t.m.AttachObserver(nullptr);
    t.m.InsertTab(CString("A"));
    EXPECT_EQ((std::vector<RecordingObserver*>{&t.obs, &second}), order);
    t.m.DetachObserver(&second);
    t.m.InsertTab(CString("B"));
    EXPECT_EQ(1u, second.notices.size());
    EXPECT_EQ(2u, t.obs.notices.size());
    t.m.RemoveAllObserver();
    t.m.InsertTab(CString("C"));
    EXPECT_EQ(2u, t.obs.notices.size());
}

TEST(CFOTabModelManager, ModifiedFlagCoversThePages)
{
    Tabs t({"A", "B"});
    EXPECT_FALSE(t.m.IsModified());
    t.m.GetTab(1).SetModifiedFlag(TRUE);
    EXPECT_TRUE(t.m.IsModified());
    t.m.GetTab(0).SetDataManager(nullptr);
    t.m.SetModifiedFlag(TRUE);
    EXPECT_TRUE(t.m.GetTab(1).IsModified());
    EXPECT_EQ(nullptr, t.m.GetTab(0).GetManager());
    // Clearing the flag clears the pages' and gives them the manager again.
    t.m.SetModifiedFlag(FALSE);
    EXPECT_FALSE(t.m.GetTab(1).IsModified());
    EXPECT_FALSE(t.m.IsModified());
    EXPECT_EQ(&t.m, t.m.GetTab(0).GetManager());
}

TEST(CFOTabModelManager, ShapesClearAndReset)
{
    Tabs t({"A", "B"}, 1);
    EXPECT_EQ(0, t.m.GetShapesCount());
    AddRect(&t.m.GetTab(0), 0, "a");
    AddRect(&t.m.GetTab(1), 0, "b");
    AddRect(&t.m.GetTab(1), 100, "c");
    EXPECT_EQ(3, t.m.GetShapesCount());
    t.m.ResetContent();
    EXPECT_EQ(0, t.m.GetShapesCount());
    EXPECT_EQ(2, t.m.GetTabCount());

    RecordingObserver pageObs;
    t.m.GetTab(0).AttachObserver(&pageObs);
    t.m.ClearAll();
    EXPECT_EQ(0, t.m.GetTabCount());
    EXPECT_EQ(-1, t.m.GetCurrentTab());
    EXPECT_EQ(1u, pageObs.notices.size());
    EXPECT_TRUE(t.obs.notices.empty());
}

// ---- Archive and files

// Stores with shared property objects: every shape, on a page or on its
// background, must have indexed its properties in the one cache block.
ModelBytes StoredSharing(CObject& obj)
{
    const BOOL bOld = gfxData.m_bShareProperties;
    gfxData.m_bShareProperties = TRUE;
    const ModelBytes bytes = StoredBytes([&](CArchive& ar) { obj.Serialize(ar); });
    gfxData.m_bShareProperties = bOld;
    return bytes;
}

TEST(CFOTabModelManager, SharedPropertiesOfPagesAndBackgrounds)
{
    Tabs src({"A", "B"});
    CFORectShape* pFront = new CFORectShape;
    pFront->Create(FOPRect(0, 0, 20, 20), "front");
    pFront->SetBkColor(RGB(1, 2, 3));
    ASSERT_TRUE(src.m.GetTab(0).AddShape(pFront));
    CFORectShape* pBack = new CFORectShape;
    pBack->Create(FOPRect(5, 5, 25, 25), "back");
    pBack->SetBkColor(RGB(4, 5, 6));
    src.m.GetTab(1).GetBackDrawComp()->AddShape(pBack);
    const ModelBytes bytes = StoredSharing(src.m);

    CFOTabModelManager back;
    ASSERT_EQ(-1, LoadBytes(bytes, [&](CArchive& ar) { back.Serialize(ar); }));
    ASSERT_EQ(2, back.GetTabCount());
    ASSERT_EQ(1, back.GetTab(0).GetCompsCount());
    CFODrawShape* pFront2 = dynamic_cast<CFODrawShape*>(back.GetTab(0).GetShapes()->GetAt(0));
    ASSERT_NE(nullptr, pFront2);
    EXPECT_EQ(RGB(1, 2, 3), pFront2->GetBkColor());
    CFODrawShapeSet* pBackShapes = back.GetTab(1).GetBackDrawComp()->GetCompList();
    ASSERT_EQ(1, pBackShapes->GetCount());
    CFODrawShape* pBack2 = dynamic_cast<CFODrawShape*>(pBackShapes->GetAt(0));
    ASSERT_NE(nullptr, pBack2);
    EXPECT_STREQ("back", pBack2->GetObjectCaption());
    EXPECT_EQ(RGB(4, 5, 6), pBack2->GetBkColor());
    EXPECT_EQ(0, gfxCache.GetPropSet()->GetCount());
    back.ResetContent();
}

TEST(CFOTabModelManager, ArchiveRoundTripWithShapes)
{
    Tabs src({"Intake", "Filter", "Outlet"}, 2);
    src.m.SetSecondTab(1);
    AddRect(&src.m.GetTab(0), 0, "r0");
    AddRect(&src.m.GetTab(2), 100, "r1");
    AddRect(&src.m.GetTab(2), 200, "r2");
    CFORectShape* pBack = new CFORectShape;
    pBack->Create(FOPRect(5, 5, 25, 25), "back");
    src.m.GetTab(1).GetBackDrawComp()->AddShape(pBack);
    const ModelBytes bytes = StoredBytes([&](CArchive& ar) { src.m.Serialize(ar); });
    EXPECT_EQ(0, gfxCache.GetPropSet()->GetCount());

    CFOTabModelManager back;
    UINT nUsed = 0;
    ASSERT_EQ(-1, LoadBytes(bytes, [&](CArchive& ar) { back.Serialize(ar); }, &nUsed));
    EXPECT_EQ(bytes.size(), nUsed);
    EXPECT_EQ((std::vector<std::string>{"Intake", "Filter", "Outlet"}), Captions(back));
    EXPECT_EQ(2, back.GetCurrentTab());
    EXPECT_EQ(1, back.GetSecondTab());
    for (int i = 0; i < 3; i++)
        EXPECT_EQ(&back, back.GetTab(i).GetManager());
    EXPECT_EQ(3, back.GetShapesCount());
    CFODrawShape* pShape = dynamic_cast<CFODrawShape*>(back.GetTab(2).GetShapes()->GetAt(1));
    ASSERT_NE(nullptr, pShape);
    EXPECT_STREQ("r2", pShape->GetObjectCaption());
    CFODrawShapeSet* pBackShapes = back.GetTab(1).GetBackDrawComp()->GetCompList();
    ASSERT_EQ(1, pBackShapes->GetCount());
    CFODrawShape* pBackShape = dynamic_cast<CFODrawShape*>(pBackShapes->GetAt(0));
    ASSERT_NE(nullptr, pBackShape);
    EXPECT_STREQ("back", pBackShape->GetObjectCaption());
    EXPECT_EQ(0, gfxCache.GetPropSet()->GetCount());
}

TEST(CFOTabModelManager, LoadingAppendsAndTakesTheStoredCurrentTab)
{
    Tabs src({"X", "Y"}, 1);
    const ModelBytes bytes = StoredBytes([&](CArchive& ar) { src.m.Serialize(ar); });
    Tabs dst({"A"}, 0);
    ASSERT_EQ(-1, LoadBytes(bytes, [&](CArchive& ar) { dst.m.Serialize(ar); }));
    EXPECT_EQ((std::vector<std::string>{"A", "X", "Y"}), Captions(dst.m));
    EXPECT_EQ(3, dst.m.GetTabCount());
    EXPECT_EQ(1, dst.m.GetCurrentTab());
    EXPECT_TRUE(dst.obs.notices.empty());
}

TEST(CFOTabModelManager, GoldenBytesOfTwoEmptyPages)
{
    Tabs src({"P1", "P2"}, 1);
    src.m.SetSecondTab(0x0A0B0C0D);
    const ModelBytes bytes = StoredBytes([&](CArchive& ar) { src.m.Serialize(ar); });

    // Cache block (no property object is shared by empty pages), count 2.
    const BYTE head[] = {0, 0, 0, 0, 2, 0, 0, 0};
    ASSERT_GT(bytes.size(), sizeof(head) + 21);
    EXPECT_EQ(0, memcmp(bytes.data(), head, sizeof(head)));
    // The class record of the first page: new-class tag, schema 1, name.
    const BYTE cls[] = {0xFF, 0xFF, 1, 0, 15, 0};
    EXPECT_EQ(0, memcmp(bytes.data() + 8, cls, sizeof(cls)));
    EXPECT_EQ(0, memcmp(bytes.data() + 14, "CFOTabPageModel", 15));

    // Each page as the object writer makes it, the second referring back to
    // the class (tag 0x8001); then the current tab and the second index.
    const ModelBytes first = StoredBytes([&](CArchive& ar) { ar.WriteObject(&src.m.GetTab(0)); });
    const ModelBytes both = StoredBytes([&](CArchive& ar) {
        ar.WriteObject(&src.m.GetTab(0));
        ar.WriteObject(&src.m.GetTab(1));
    });
    ModelBytes want;
    PutInt(want, 0);
    PutInt(want, 2);
    want.insert(want.end(), both.begin(), both.end());
    PutInt(want, 1);
    PutInt(want, 0x0A0B0C0D);
    EXPECT_EQ(want, bytes);
    ASSERT_GT(bytes.size(), 8 + first.size() + 2);
    EXPECT_EQ(0x01, bytes[8 + first.size()]);
    EXPECT_EQ(0x80, bytes[8 + first.size() + 1]);
    ModelBytes tail;
    PutString(tail, "P2");
    PutInt(tail, 1);
    PutInt(tail, 0x0A0B0C0D);
    EXPECT_EQ(tail, ModelBytes(bytes.end() - tail.size(), bytes.end()));

    // SerializeTabs is the same without the cache block.
    const ModelBytes tabs = StoredBytes([&](CArchive& ar) { src.m.SerializeTabs(ar); });
    EXPECT_EQ(ModelBytes(bytes.begin() + 4, bytes.end()), tabs);
    CFOTabModelManager back;
    ASSERT_EQ(-1, LoadBytes(tabs, [&](CArchive& ar) { back.SerializeTabs(ar); }));
    EXPECT_EQ((std::vector<std::string>{"P1", "P2"}), Captions(back));
    EXPECT_EQ(1, back.GetCurrentTab());
    EXPECT_EQ(0x0A0B0C0D, back.GetSecondTab());

    // No tabs: the block, a zero count, no current tab, second index 0.
    CFOTabModelManager none;
    ModelBytes empty;
    PutInt(empty, 0);
    PutInt(empty, 0);
    PutInt(empty, DWORD(-1));
    PutInt(empty, 0);
    EXPECT_EQ(empty, StoredBytes([&](CArchive& ar) { none.Serialize(ar); }));
}

TEST(CFOTabModelManager, DamagedArchiveLeavesTheSet)
{
    Tabs src({"X", "Y"}, 1);
    src.m.SetSecondTab(1);
    AddRect(&src.m.GetTab(1), 0, "r");
    const ModelBytes bytes = StoredBytes([&](CArchive& ar) { src.m.Serialize(ar); });
    // Cuts in the block, in a page, and in the two closing ints.
    for (size_t cut : {size_t(2), bytes.size() / 2, bytes.size() - 6, bytes.size() - 1}) {
        const ModelBytes part(bytes.begin(), bytes.begin() + cut);
        Tabs dst({"A"}, 0);
        EXPECT_NE(-1, LoadBytes(part, [&](CArchive& ar) { dst.m.Serialize(ar); })) << cut;
        EXPECT_EQ((std::vector<std::string>{"A"}), Captions(dst.m)) << cut;
        EXPECT_EQ(0, dst.m.GetCurrentTab()) << cut;
        EXPECT_EQ(0, dst.m.GetSecondTab()) << cut;
        EXPECT_EQ(0, gfxCache.GetPropSet()->GetCount()) << cut;
    }
    // A tab count that the archive cannot hold.
    ModelBytes big;
    PutInt(big, 0);
    PutInt(big, 100000);
    CFOTabModelManager dst;
    EXPECT_NE(-1, LoadBytes(big, [&](CArchive& ar) { dst.Serialize(ar); }));
    EXPECT_EQ(0, dst.GetTabCount());
}

TEST(CFOTabModelManager, FileRoundTripEmptyFileAndNoFile)
{
    Tabs src({"Alpha", "Beta"}, 1);
    AddRect(&src.m.GetTab(0), 0, "only");
    const std::string path = ArtifactPath("tab_document.bin");
    ASSERT_TRUE(src.m.SaveDocument(path.c_str()));

    CFOTabModelManager back;
    ASSERT_TRUE(back.OpenDocument(path.c_str()));
    EXPECT_EQ((std::vector<std::string>{"Alpha", "Beta"}), Captions(back));
    EXPECT_EQ(1, back.GetCurrentTab());
    EXPECT_EQ(1, back.GetShapesCount());

    const std::string empty = ArtifactPath("tab_empty.bin");
    FILE* f = std::fopen(empty.c_str(), "wb");
    ASSERT_NE(nullptr, f);
    std::fclose(f);
    CFOTabModelManager none;
    EXPECT_TRUE(none.OpenDocument(empty.c_str()));
    EXPECT_EQ(0, none.GetTabCount());
    EXPECT_EQ(-1, none.GetCurrentTab());
    EXPECT_FALSE(none.OpenDocument(ArtifactPath("missing folder\\t.bin").c_str()));
    EXPECT_FALSE(src.m.SaveDocument(ArtifactPath("missing folder\\t.bin").c_str()));

    // A damaged file fails and adds nothing.
    const std::string cut = ArtifactPath("tab_cut.bin");
    {
        const std::string data = ReadFileBytes(path);
        std::ofstream out(cut, std::ios::binary);
        out.write(data.data(), std::streamsize(data.size() - 3));
    }
    CFOTabModelManager damaged;
    EXPECT_FALSE(damaged.OpenDocument(cut.c_str()));
    EXPECT_EQ(0, damaged.GetTabCount());
}

// ---- HTML index

TEST(CFOTabModelManager, IndexOfNoTabs)
{
    CFOTabModelManager m;
    EXPECT_EQ(std::string(kIndexHead) + kIndexEnd, WriteIndex(m, "tabs_none"));
}

TEST(CFOTabModelManager, IndexOfTwoTabs)
{
    Tabs t;
    t.m.InsertTab(CString());
    t.m.InsertTab(CString("Outlet"));
    const std::string want = std::string(kIndexHead) + "<div class=\"links\">\r\n<ul>\r\n" +
                             "<li><a href=\"Page%20%201.html\" target=\"_top\">Page  1</a></li>\r\n" +
                             "<li><a href=\"Outlet.html\" target=\"_top\">Outlet</a></li>\r\n" +
                             "</ul>\r\n</div>\r\n" + kIndexEnd;
    EXPECT_EQ(want, WriteIndex(t.m, "tabs_two"));
}

TEST(CFOTabModelManager, IndexEscapesCaptions)
{
    struct Case
    {
        const char* caption;
        const char* line;
    } cases[] = {
        {"A&B", "<li><a href=\"A&amp;B.html\" target=\"_top\">A&amp;B</a></li>"},
        {"<i>x</i>", "<li><a href=\"%3Ci%3Ex%3C/i%3E.html\" target=\"_top\">&lt;i&gt;x&lt;/i&gt;</a></li>"},
        {"Tank \"North\"", "<li><a href=\"Tank%20%22North%22.html\" target=\"_top\">Tank \"North\"</a></li>"},
    };
    Tabs t;
    std::string links;
    for (const Case& c : cases) {
        t.m.InsertTab(CString(c.caption));
        links += std::string(c.line) + "\r\n";
    }
    if (::GetACP() == 1252) {
        t.m.InsertTab(CString("Caf\xE9"));
        links += "<li><a href=\"Caf%C3%A9.html\" target=\"_top\">Caf\xC3\xA9</a></li>\r\n";
    }
    const std::string want =
        std::string(kIndexHead) + "<div class=\"links\">\r\n<ul>\r\n" + links + "</ul>\r\n</div>\r\n" + kIndexEnd;
    EXPECT_EQ(want, WriteIndex(t.m, "tabs_escaped"));
}

TEST(CFOTabModelManager, IndexThatCannotBeCreated)
{
    Tabs t({"A"});
    t.m.OutputMainHtml(ArtifactPath("missing folder\\index.html").c_str());
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, ::GetFileAttributesA(ArtifactPath("missing folder").c_str()));
}

} // namespace
