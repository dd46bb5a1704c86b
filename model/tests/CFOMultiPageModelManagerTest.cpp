// The multi-page manager: naming and numbering pages, switching, removing
// and moving them with the notices its observers get, the page-set archive
// and file, and the HTML index (left in artifacts/multipage_html/ for
// check_multipage_html.py, which runs HTML Tidy over it).
#include <gtest/gtest.h>

#include "ModelArchiveSupport.h"
#include "ModelTestSupport.h"
#include "PageSetTestSupport.h"

#include "framework/CArchive.h"
#include "framework/CException.h"
#include "model/CFOMultiPageModel.h"
#include "model/CFOMultiPageModelManager.h"
#include "model/FOModelHints.h"
#include "shapes/basic/CFORectShape.h"
#include "shapes/core/CFOPPropertyCache.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

std::vector<std::string> Captions(CFOMultiPageModelManager& m)
{
    std::vector<std::string> out;
    for (long i = 0; i < m.GetModelList()->GetCount(); i++)
        out.push_back(LPCSTR(static_cast<CFOMultiPageModel*>(m.GetModelList()->GetAt(i))->GetPageItemCaption()));
    return out;
}

CFOMultiPageModel* PageAt(CFOMultiPageModelManager& m, long i)
{
    return static_cast<CFOMultiPageModel*>(m.GetModelList()->GetAt(i));
}

// A manager with pages of the given captions, the first current, its
// notices so far forgotten.
struct Pages
{
    explicit Pages(std::initializer_list<const char*> captions = {})
    {
        for (const char* p : captions)
            m.AddNewModel(p);
        m.GoToModel(PageAt(m, 0));
        m.SetModifiedFlag(FALSE);
        m.AttachObserver(&obs);
    }
    ~Pages() { m.DetachObserver(&obs); }
    std::vector<long> Hints() const
    {
        std::vector<long> out;
        for (const auto& n : obs.notices)
            out.push_back(n.lHint);
        return out;
    }
    CFOMultiPageModelManager m;
    RecordingObserver obs;
};

// ---- Naming, numbering and adding

TEST(CFOMultiPageModelManager, NewDocumentThenAnotherPage)
{
    CFOMultiPageModelManager m;
    EXPECT_EQ(nullptr, m.GetCurrentModel());
    EXPECT_EQ(1, m.GetTotalPrintPages());
    m.OnNewDocument();
    ASSERT_EQ(1, m.GetModelCount());
    CFOMultiPageModel* p1 = m.GetCurrentModel();
    ASSERT_EQ(PageAt(m, 0), p1);
    EXPECT_STREQ("Page1", p1->GetPageItemCaption());
    EXPECT_EQ(1000, p1->GetPageItemNumber());
    EXPECT_TRUE(p1->IsPageItemSelectd());
    EXPECT_EQ(&m, p1->GetManager());
    EXPECT_TRUE(m.IsModified());

    RecordingObserver obs;
    m.AttachObserver(&obs);
    CFOMultiPageModel* p2 = m.AddNewModel("");
    ASSERT_NE(nullptr, p2);
    EXPECT_STREQ("Page2", p2->GetPageItemCaption());
    EXPECT_EQ(1001, p2->GetPageItemNumber());
    EXPECT_EQ(p2, m.GetCurrentModel());
    ASSERT_EQ(2u, obs.notices.size());
    EXPECT_EQ(0, obs.notices[0].lHint);
    EXPECT_EQ(p2, obs.notices[0].pObject);
    EXPECT_EQ(&m, obs.notices[0].pSender);
    EXPECT_EQ(FOP_HINT_RESET_VIEW, obs.notices[1].lHint);
    EXPECT_EQ(nullptr, obs.notices[1].pObject);
    m.DetachObserver(&obs);
}

TEST(CFOMultiPageModelManager, UniqueCaptionIgnoresCaseAndBlanks)
{
    CFOMultiPageModelManager m;
    m.AddNewModel("Page1");
    m.AddNewModel("page2 ");
    EXPECT_STREQ("Page3", m.GetUniquePageCaption());
    EXPECT_TRUE(m.FindModelCaption("  PAGE2"));
    EXPECT_FALSE(m.FindModelCaption(""));
    EXPECT_FALSE(m.FindModelCaption("   "));
    EXPECT_EQ(PageAt(m, 1), m.FindModelWithCaption("Page2"));
    EXPECT_EQ(PageAt(m, 1), m.SelectModel(CString("page2")));
}

TEST(CFOMultiPageModelManager, UniqueNumberTakesTheFirstGap)
{
    CFOMultiPageModelManager m;
    m.AddNewModel("a");
    m.AddNewModel("b");
    m.AddNewModel("c");
    PageAt(m, 1)->SetPageItemNumber(2000);
    EXPECT_EQ(1001, m.GetUniquePageNumber());
    EXPECT_TRUE(m.FindModelWithID(2000));
    EXPECT_FALSE(m.FindModelWithID(1001));
    EXPECT_EQ(PageAt(m, 2), m.SelectModel(1002));
    EXPECT_EQ(nullptr, m.SelectModel(999));
}

TEST(CFOMultiPageModelManager, InsertAfterPlacesThePage)
{
    struct Case
    {
        int nAfter; // -1: null, 9: a page not in the set
        std::vector<std::string> want;
    } cases[] = {
        {0, {"A", "New", "B", "C"}},
        {2, {"A", "B", "C", "New"}},
        {-1, {"A", "B", "C", "New"}},
        {9, {"A", "B", "C", "New"}},
    };
    for (const Case& c : cases) {
        Pages p({"A", "B", "C"});
        CFOMultiPageModel stranger;
        CFOMultiPageModel* pAfter = c.nAfter < 0 ? nullptr : c.nAfter == 9 ? &stranger : PageAt(p.m, c.nAfter);
        CFOMultiPageModel* pNew = p.m.InsertAfter(pAfter, "New");
        ASSERT_NE(nullptr, pNew);
        EXPECT_EQ(c.want, Captions(p.m)) << c.nAfter;
        EXPECT_EQ(pNew, p.m.GetCurrentModel());
        EXPECT_EQ(1003, pNew->GetPageItemNumber());
        EXPECT_TRUE(p.m.IsModified());
        EXPECT_EQ((std::vector<long>{0, FOP_HINT_RESET_VIEW}), p.Hints());
    }
}

TEST(CFOMultiPageModelManager, GetSelectedTakesTheFlag)
{
    Pages p({"A", "B", "C"});
    for (long i = 0; i < 3; i++)
        PageAt(p.m, i)->SetPageItemSelected(i == 1);
    EXPECT_EQ(PageAt(p.m, 1), p.m.GetSelected());
    EXPECT_FALSE(PageAt(p.m, 1)->IsPageItemSelectd());
    EXPECT_EQ(nullptr, p.m.GetSelected());
}

// ---- Switching

TEST(CFOMultiPageModelManager, NavigationWrapsRound)
{
    Pages p({"A", "B", "C"});
    EXPECT_TRUE(p.m.GotoPreModel());
    EXPECT_EQ(PageAt(p.m, 2), p.m.GetCurrentModel());
    EXPECT_EQ((std::vector<long>{0, FOP_HINT_RESET_VIEW}), p.Hints());
    EXPECT_EQ(PageAt(p.m, 2), p.obs.notices[0].pObject);
    EXPECT_TRUE(p.m.GotoNextModel());
    EXPECT_EQ(PageAt(p.m, 0), p.m.GetCurrentModel());
    EXPECT_EQ(PageAt(p.m, 0), p.obs.notices[2].pObject);
    EXPECT_TRUE(p.m.GotoNextModel());
    EXPECT_EQ(PageAt(p.m, 1), p.m.GetCurrentModel());
    EXPECT_TRUE(p.m.GotoLastModel());
    EXPECT_EQ(PageAt(p.m, 2), p.m.GetCurrentModel());
    EXPECT_TRUE(p.m.GotoFirstModel());
    EXPECT_EQ(PageAt(p.m, 0), p.m.GetCurrentModel());
    EXPECT_EQ(10u, p.obs.notices.size());
}

TEST(CFOMultiPageModelManager, NavigationRefusals)
{
    CFOMultiPageModelManager empty;
    EXPECT_FALSE(empty.GotoFirstModel());
    EXPECT_FALSE(empty.GotoLastModel());
    EXPECT_FALSE(empty.GotoNextModel());
    EXPECT_FALSE(empty.GotoPreModel());
    EXPECT_FALSE(empty.IsFirstModel(nullptr));

    Pages p({"A", "B"});
    EXPECT_FALSE(p.m.ChangeModel(CString()));
    EXPECT_FALSE(p.m.ChangeModel(CString("Z")));
    EXPECT_FALSE(p.m.ChangeModel(4711));
    p.m.GoToModel(nullptr);
    EXPECT_TRUE(p.obs.notices.empty());
    EXPECT_EQ(PageAt(p.m, 0), p.m.GetCurrentModel());

    EXPECT_TRUE(p.m.ChangeModel(CString(" b ")));
    EXPECT_EQ(PageAt(p.m, 1), p.m.GetCurrentModel());
    EXPECT_TRUE(p.m.ChangeModel(1000));
    EXPECT_EQ(PageAt(p.m, 0), p.m.GetCurrentModel());
    EXPECT_EQ(4u, p.obs.notices.size());

    // A current page the set does not hold.
    CFOMultiPageModel stranger;
    p.m.SetCurrentModel(&stranger);
    EXPECT_EQ(&p.m, stranger.GetManager());
    EXPECT_FALSE(p.m.GotoNextModel());
    EXPECT_FALSE(p.m.GotoPreModel());
    p.m.SetCurrentModel(nullptr);
    stranger.SetDataManager(nullptr);
    EXPECT_EQ(nullptr, p.m.GetCurrentModel());
}

// ---- Removing and moving

TEST(CFOMultiPageModelManager, RemoveModelPicksTheNeighbour)
{
    struct Case
    {
        int nRemove;
        int nCurrent; // position, among the pages left
    } cases[] = {{0, 0}, {1, 0}, {2, 1}};
    for (const Case& c : cases) {
        Pages p({"A", "B", "C"});
        CFOMultiPageModel* pGone = PageAt(p.m, c.nRemove);
        CFOMultiPageModel* pNext = p.m.RemoveModel(pGone);
        ASSERT_EQ(2, p.m.GetModelCount());
        EXPECT_EQ(PageAt(p.m, c.nCurrent), pNext) << c.nRemove;
        EXPECT_EQ(pNext, p.m.GetCurrentModel());
        EXPECT_EQ((std::vector<long>{0, FOP_HINT_RESET_VIEW}), p.Hints());
        EXPECT_TRUE(p.m.IsModified());
        pGone->Remove();
    }
}

TEST(CFOMultiPageModelManager, RemoveModelRefusals)
{
    Pages one({"A"});
    EXPECT_EQ(nullptr, one.m.RemoveModel(PageAt(one.m, 0)));
    EXPECT_EQ(1, one.m.GetModelCount());
    EXPECT_EQ(PageAt(one.m, 0), one.m.GetCurrentModel());

    Pages two({"A", "B"});
    CFOMultiPageModel stranger;
    EXPECT_EQ(nullptr, two.m.RemoveModel(&stranger));
    EXPECT_EQ(nullptr, two.m.RemoveModel(nullptr));
    EXPECT_EQ(2, two.m.GetModelCount());
    EXPECT_TRUE(two.obs.notices.empty());
    EXPECT_FALSE(two.m.IsModified());
}

TEST(CFOMultiPageModelManager, MovePage)
{
    struct Case
    {
        const char* from;
        const char* to;
        BOOL bBefore;
        std::vector<std::string> want;
    } cases[] = {
        {"Page1", "Page3", FALSE, {"Page2", "Page3", "Page1"}},
        {"Page1", "Page3", TRUE, {"Page2", "Page1", "Page3"}},
        {"Page3", "Page1", TRUE, {"Page3", "Page1", "Page2"}},
        {"Page3", "Page1", FALSE, {"Page1", "Page3", "Page2"}},
        {"Page2", "Page2", TRUE, {"Page1", "Page2", "Page3"}},
        {"Page2", "Page2", FALSE, {"Page1", "Page2", "Page3"}},
        {"Page9", "Page1", TRUE, {"Page1", "Page2", "Page3"}},
        {"", "Page1", TRUE, {"Page1", "Page2", "Page3"}},
        {"Page1", "", FALSE, {"Page1", "Page2", "Page3"}},
    };
    for (const Case& c : cases) {
        Pages p({"Page1", "Page2", "Page3"});
        CFOMultiPageModel* pCurrent = p.m.GetCurrentModel();
        p.m.MovePage(c.from, c.to, c.bBefore);
        EXPECT_EQ(c.want, Captions(p.m)) << c.from << " " << c.to << " " << c.bBefore;
        EXPECT_EQ(pCurrent, p.m.GetCurrentModel());
        EXPECT_TRUE(p.obs.notices.empty());
        EXPECT_FALSE(p.m.IsModified());
    }
}

// ---- Flags, sizes and notices

TEST(CFOMultiPageModelManager, ModifiedFlagCoversThePages)
{
    Pages p({"A", "B"});
    EXPECT_FALSE(p.m.IsModified());
    PageAt(p.m, 1)->SetModifiedFlag(TRUE);
    EXPECT_TRUE(p.m.IsModified());
    p.m.SetModifiedFlag(TRUE);
    EXPECT_TRUE(PageAt(p.m, 1)->IsModified());
    p.m.SetModifiedFlag(FALSE);
    EXPECT_FALSE(PageAt(p.m, 1)->IsModified());
    EXPECT_FALSE(p.m.IsModified());
}

TEST(CFOMultiPageModelManager, SizesAndCounts)
{
    CFOMultiPageModelManager empty;
    EXPECT_EQ(0, empty.GetMaxHeight());
    EXPECT_EQ(CSize(0, 0), empty.GetCanvasSize(0));

    Pages p({"A", "B"});
    const FOPRect rc0 = PageAt(p.m, 0)->GetPagePosition();
    const FOPRect rc1 = PageAt(p.m, 1)->GetPagePosition();
    EXPECT_EQ(int(std::max(rc0.bottom, rc1.bottom)), p.m.GetMaxHeight());
    EXPECT_EQ(CSize(rc1.GetWidth(), rc1.GetHeight()), p.m.GetCanvasSize(1));
    EXPECT_EQ(CSize(0, 0), p.m.GetCanvasSize(2));
    EXPECT_EQ(CSize(0, 0), p.m.GetCanvasSize(-1));

    EXPECT_EQ(0, p.m.GetShapesCount());
    CFORectShape* pRect = new CFORectShape;
    pRect->Create(FOPRect(0, 0, 40, 30), "r");
    ASSERT_TRUE(PageAt(p.m, 1)->AddShape(pRect));
    EXPECT_EQ(1, p.m.GetShapesCount());
    p.m.SetTotalPrintPages(4);
    EXPECT_EQ(4, p.m.GetTotalPrintPages());
}

TEST(CFOMultiPageModelManager, ObserversAndPageNotices)
{
    Pages p({"A", "B"});
    RecordingObserver second;
    p.m.AttachObserver(&second);
    p.m.AttachObserver(&second);
    p.m.AttachObserver(nullptr);
    PageAt(p.m, 1)->NotifyObserver(FOP_HINT_REDRAW_ALL, nullptr);
    EXPECT_EQ((std::vector<long>{FOP_HINT_PAGE_CHANGED}), p.Hints());
    EXPECT_EQ(1u, second.notices.size());
    p.m.DetachObserver(&second);
    p.m.UpdateView();
    EXPECT_EQ(1u, second.notices.size());
    EXPECT_EQ(3u, p.obs.notices.size());
}

TEST(CFOMultiPageModelManager, DestructorSaysClosing)
{
    RecordingObserver obs;
    {
        CFOMultiPageModelManager m;
        m.OnNewDocument();
        m.AttachObserver(&obs);
    }
    ASSERT_EQ(1u, obs.notices.size());
    EXPECT_EQ(FOP_HINT_PAGES_CLOSING, obs.notices[0].lHint);
    EXPECT_EQ(3084, obs.notices[0].lHint);
    EXPECT_EQ(nullptr, obs.notices[0].pObject);
}

TEST(CFOMultiPageModelManager, OpenDocumentHook)
{
    CFOMultiPageModelManager empty;
    empty.OnOpenDocument();
    ASSERT_EQ(1, empty.GetModelCount());
    EXPECT_STREQ("Page1", empty.GetCurrentModel()->GetPageItemCaption());

    Pages p({"A", "B"});
    p.m.GoToModel(PageAt(p.m, 1));
    PageAt(p.m, 0)->SetPageItemSelected(FALSE);
    p.obs.notices.clear();
    p.m.OnOpenDocument();
    EXPECT_EQ(PageAt(p.m, 0), p.m.GetCurrentModel());
    EXPECT_TRUE(PageAt(p.m, 0)->IsPageItemSelectd());
    EXPECT_TRUE(p.obs.notices.empty());
    p.m.ClearAll();
    EXPECT_EQ(0, p.m.GetModelCount());
    EXPECT_EQ(nullptr, p.m.GetCurrentModel());
}

// ---- Archive and files

void AddRect(CFOMultiPageModel* pPage, int x, const char* caption)
{
    CFORectShape* p = new CFORectShape;
    p->Create(FOPRect(x, 10, x + 50, 60), caption);
    ASSERT_TRUE(pPage->AddShape(p));
}

TEST(CFOMultiPageModelManager, ArchiveRoundTripWithShapes)
{
    Pages src({"Intake", "Outlet"});
    PageAt(src.m, 0)->m_strExtra = "first";
    PageAt(src.m, 1)->m_nExtra = 9;
    AddRect(PageAt(src.m, 0), 0, "r0");
    AddRect(PageAt(src.m, 1), 100, "r1");
    AddRect(PageAt(src.m, 1), 200, "r2");
    const ModelBytes bytes = StoredBytes([&](CArchive& ar) { src.m.Serialize(ar); });

    CFOMultiPageModelManager back;
    UINT nUsed = 0;
    ASSERT_EQ(-1, LoadBytes(bytes, [&](CArchive& ar) { back.Serialize(ar); }, &nUsed));
    EXPECT_EQ(bytes.size(), nUsed);
    EXPECT_EQ((std::vector<std::string>{"Intake", "Outlet"}), Captions(back));
    EXPECT_EQ(nullptr, back.GetCurrentModel());
    EXPECT_EQ(&back, PageAt(back, 0)->GetManager());
    EXPECT_EQ(&back, PageAt(back, 1)->GetManager());
    EXPECT_STREQ("first", PageAt(back, 0)->m_strExtra);
    EXPECT_EQ(9, PageAt(back, 1)->m_nExtra);
    EXPECT_EQ(1000, PageAt(back, 0)->GetPageItemNumber());
    EXPECT_EQ(1001, PageAt(back, 1)->GetPageItemNumber());
    EXPECT_EQ(3, back.GetShapesCount());
    CFODrawShape* pShape = dynamic_cast<CFODrawShape*>(PageAt(back, 1)->GetShapes()->GetAt(1));
    ASSERT_NE(nullptr, pShape);
    EXPECT_STREQ("r2", pShape->GetObjectCaption());
    EXPECT_EQ(0, gfxCache.GetPropSet()->GetCount());

}

TEST(CFOMultiPageModelManager, LoadingAppendsToThePagesThere)
{
    Pages src({"X", "Y"});
    const ModelBytes bytes = StoredBytes([&](CArchive& ar) { src.m.Serialize(ar); });
    Pages dst({"A"});
    ASSERT_EQ(-1, LoadBytes(bytes, [&](CArchive& ar) { dst.m.Serialize(ar); }));
    EXPECT_EQ((std::vector<std::string>{"A", "X", "Y"}), Captions(dst.m));
    EXPECT_EQ(PageAt(dst.m, 0), dst.m.GetCurrentModel());
}

TEST(CFOMultiPageModelManager, GoldenBytesOfTwoEmptyPages)
{
    Pages src({"P1", "P2"});
    PageAt(src.m, 1)->m_strExtra = "ab";
    PageAt(src.m, 1)->m_nExtra = 0x01020304;
    const ModelBytes bytes = StoredBytes([&](CArchive& ar) { src.m.Serialize(ar); });

    // Cache block (no property object is shared by empty pages), count 2.
    const BYTE head[] = {0, 0, 0, 0, 2, 0, 0, 0};
    ASSERT_GT(bytes.size(), sizeof(head) + 23);
    EXPECT_EQ(0, memcmp(bytes.data(), head, sizeof(head)));
    // The class record of the first page: new-class tag, schema 1, name.
    const BYTE cls[] = {0xFF, 0xFF, 1, 0, 17, 0};
    EXPECT_EQ(0, memcmp(bytes.data() + 8, cls, sizeof(cls)));
    EXPECT_EQ(0, memcmp(bytes.data() + 14, "CFOMultiPageModel", 17));

    // Each page as the object writer makes it; the second one refers back
    // to the class (tag 0x8001).
    const ModelBytes first = StoredBytes([&](CArchive& ar) { ar.WriteObject(PageAt(src.m, 0)); });
    const ModelBytes both = StoredBytes([&](CArchive& ar) {
        ar.WriteObject(PageAt(src.m, 0));
        ar.WriteObject(PageAt(src.m, 1));
    });
    ModelBytes want(head, head + sizeof(head));
    want.insert(want.end(), both.begin(), both.end());
    EXPECT_EQ(want, bytes);
    ASSERT_GT(bytes.size(), 8 + first.size() + 2);
    EXPECT_EQ(0x01, bytes[8 + first.size()]);
    EXPECT_EQ(0x80, bytes[8 + first.size() + 1]);
    // The second page's archive ends with its extras.
    ModelBytes tail;
    PutString(tail, "ab");
    PutInt(tail, 0x01020304);
    EXPECT_EQ(tail, ModelBytes(bytes.end() - tail.size(), bytes.end()));

    // SerializeTabs is the same without the cache block.
    const ModelBytes tabs = StoredBytes([&](CArchive& ar) { src.m.SerializeTabs(ar); });
    EXPECT_EQ(ModelBytes(bytes.begin() + 4, bytes.end()), tabs);
}

TEST(CFOMultiPageModelManager, DamagedArchiveLeavesTheSet)
{
    Pages src({"X", "Y"});
    AddRect(PageAt(src.m, 1), 0, "r");
    const ModelBytes bytes = StoredBytes([&](CArchive& ar) { src.m.Serialize(ar); });
    for (size_t cut : {size_t(6), bytes.size() / 2, bytes.size() - 3}) {
        const ModelBytes part(bytes.begin(), bytes.begin() + cut);
        Pages dst({"A"});
        EXPECT_NE(-1, LoadBytes(part, [&](CArchive& ar) { dst.m.Serialize(ar); })) << cut;
        EXPECT_EQ((std::vector<std::string>{"A"}), Captions(dst.m)) << cut;
        EXPECT_EQ(0, gfxCache.GetPropSet()->GetCount()) << cut;
    }
    // A page count that the archive cannot hold.
    ModelBytes big;
    PutInt(big, 0);
    PutInt(big, 100000);
    CFOMultiPageModelManager dst;
    EXPECT_NE(-1, LoadBytes(big, [&](CArchive& ar) { dst.Serialize(ar); }));
    EXPECT_EQ(0, dst.GetModelCount());
}

TEST(CFOMultiPageModelManager, FileRoundTripEmptyFileAndNoFile)
{
    Pages src({"Alpha", "Beta"});
    AddRect(PageAt(src.m, 0), 0, "only");
    const std::string path = ArtifactPath("multipage_document.bin");
    ASSERT_TRUE(src.m.SaveDocument(path.c_str()));

    CFOMultiPageModelManager back;
    ASSERT_TRUE(back.OpenDocument(path.c_str()));
    back.OnOpenDocument();
    EXPECT_EQ((std::vector<std::string>{"Alpha", "Beta"}), Captions(back));
    EXPECT_EQ(PageAt(back, 0), back.GetCurrentModel());
    EXPECT_EQ(1, back.GetShapesCount());

    const std::string empty = ArtifactPath("multipage_empty.bin");
    FILE* f = std::fopen(empty.c_str(), "wb");
    ASSERT_NE(nullptr, f);
    std::fclose(f);
    CFOMultiPageModelManager none;
    EXPECT_TRUE(none.OpenDocument(empty.c_str()));
    EXPECT_EQ(0, none.GetModelCount());
    EXPECT_FALSE(none.OpenDocument(ArtifactPath("missing folder\\x.bin").c_str()));
    EXPECT_FALSE(src.m.SaveDocument(ArtifactPath("missing folder\\x.bin").c_str()));

    // A damaged file fails and adds nothing.
    const std::string cut = ArtifactPath("multipage_cut.bin");
    {
        const std::string data = ReadFileBytes(path);
        std::ofstream out(cut, std::ios::binary);
        out.write(data.data(), std::streamsize(data.size() / 2));
    }
    CFOMultiPageModelManager damaged;
    EXPECT_FALSE(damaged.OpenDocument(cut.c_str()));
    EXPECT_EQ(0, damaged.GetModelCount());
}

TEST(CFOMultiPageModelManager, ResetContentEmptiesEveryPage)
{
    Pages p({"A", "B"});
    AddRect(PageAt(p.m, 0), 0, "a");
    AddRect(PageAt(p.m, 1), 0, "b");
    ASSERT_EQ(2, p.m.GetShapesCount());
    p.m.ResetContent();
    EXPECT_EQ(0, p.m.GetShapesCount());
    EXPECT_EQ(2, p.m.GetModelCount());
}

// ---- HTML index

TEST(CFOMultiPageModelManager, IndexOfNoPages)
{
    CFOMultiPageModelManager m;
    EXPECT_EQ(std::string(kIndexHead) + kIndexEnd, WriteIndex(m, "none"));
}

TEST(CFOMultiPageModelManager, IndexOfTwoPages)
{
    Pages p({"Page1", "Page2"});
    const std::string want = std::string(kIndexHead) + "<div class=\"links\">\r\n<ul>\r\n" +
                             "<li><a href=\"Page1.html\" target=\"_top\">Page1</a></li>\r\n" +
                             "<li><a href=\"Page2.html\" target=\"_top\">Page2</a></li>\r\n" +
                             "</ul>\r\n</div>\r\n" + kIndexEnd;
    EXPECT_EQ(want, WriteIndex(p.m, "two"));
}

TEST(CFOMultiPageModelManager, IndexEscapesCaptions)
{
    struct Case
    {
        const char* caption;
        const char* line;
    } cases[] = {
        {"A&B", "<li><a href=\"A&amp;B.html\" target=\"_top\">A&amp;B</a></li>"},
        {"<b>x</b>", "<li><a href=\"%3Cb%3Ex%3C/b%3E.html\" target=\"_top\">&lt;b&gt;x&lt;/b&gt;</a></li>"},
        {"Tank \"North\"", "<li><a href=\"Tank%20%22North%22.html\" target=\"_top\">Tank \"North\"</a></li>"},
        {"50% #2?", "<li><a href=\"50%25%20%232%3F.html\" target=\"_top\">50% #2?</a></li>"},
    };
    Pages p;
    std::string links;
    for (const Case& c : cases) {
        p.m.AddNewModel(c.caption);
        links += std::string(c.line) + "\r\n";
    }
    // An empty caption shows the link target.
    p.m.AddNewModel("x")->SetPageItemCaption("");
    links += "<li><a href=\".html\" target=\"_top\">.html</a></li>\r\n";
    // An ANSI letter goes out as UTF-8, percent-encoded in the link.
    const bool bLatin = ::GetACP() == 1252;
    if (bLatin) {
        p.m.AddNewModel("Caf\xE9");
        links += "<li><a href=\"Caf%C3%A9.html\" target=\"_top\">Caf\xC3\xA9</a></li>\r\n";
    }
    const std::string want =
        std::string(kIndexHead) + "<div class=\"links\">\r\n<ul>\r\n" + links + "</ul>\r\n</div>\r\n" + kIndexEnd;
    EXPECT_EQ(want, WriteIndex(p.m, "escaped"));
}

TEST(CFOMultiPageModelManager, IndexThatCannotBeCreated)
{
    Pages p({"A"});
    p.m.OutputMainHtml(ArtifactPath("missing folder\\index.html").c_str());
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, ::GetFileAttributesA(ArtifactPath("missing folder").c_str()));
}

} // namespace
