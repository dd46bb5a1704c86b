// Template files: preview size, what each open reads, and failures that
// leave the template and the file as they were.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "EditingTestSupport.h"
#include "model/CFODataModel.h"
#include "model/CFOPTemplateObject.h"
#include "render/CFOBitmap.h"

using namespace editing_test;

namespace {

std::string Artifact(const char* pszName)
{
    ::CreateDirectoryA("artifacts", nullptr);
    return std::string("artifacts\\") + pszName;
}

void WriteBytes(const std::string& path, const char* pszBytes, size_t n)
{
    FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fwrite(pszBytes, 1, n, f);
    std::fclose(f);
}

class TemplateModel : public CFODataModel
{
public:
    using CFODataModel::m_strCompFile2;
    using CFODataModel::m_strCompFile3;
};

class TemplateTest : public ::testing::Test
{
protected:
    void SetUp() override { model.Create(); }
    void Fill(CFOPTemplateObject& t, const std::vector<FOPRect>& rects)
    {
        t.m_pModel = &model;
        for (const FOPRect& rc : rects)
            t.m_listShapes.AddTail(AddRect(model, rc.left, rc.top, rc.right, rc.bottom));
    }
    TemplateModel model;
};

} // namespace

TEST_F(TemplateTest, PreviewFitsTheLibrarySizeKeepingTheAspect)
{
    struct Case
    {
        std::vector<FOPRect> rects;
        int cx, cy;
    };
    const Case cases[] = {
        {{FOPRect(0, 0, 400, 100)}, 160, 40},
        {{FOPRect(0, 0, 100, 400)}, 40, 160},
        {{FOPRect(10, 10, 110, 60), FOPRect(210, 10, 310, 110)}, 160, 53},
        {{FOPRect(0, 0, 50, 50)}, 160, 160},
    };
    for (const Case& c : cases) {
        CFODataModel m;
        m.Create();
        CFOPTemplateObject t;
        t.m_pModel = &m;
        for (const FOPRect& rc : c.rects)
            t.m_listShapes.AddTail(AddRect(m, rc.left, rc.top, rc.right, rc.bottom));
        t.GenFirstPageBitmap();
        ASSERT_NE(t.m_pBitmap, nullptr);
        EXPECT_EQ(t.m_pBitmap->GetWidth(), c.cx);
        EXPECT_EQ(t.m_pBitmap->GetHeight(), c.cy);
    }
    CFOPTemplateObject none;
    none.GenFirstPageBitmap();
    EXPECT_EQ(none.m_pBitmap, nullptr);
}

TEST_F(TemplateTest, OpenReadsPreviewAndTextsWithDataTheShapesToo)
{
    const std::string path = Artifact("template_two.fot");
    {
        CFOPTemplateObject t;
        Fill(t, {FOPRect(0, 0, 400, 100), FOPRect(0, 150, 100, 200)});
        model.m_strCompFile2 = "Valves";
        model.m_strCompFile3 = "Two valves in a row";
        ASSERT_TRUE(t.SaveTemplateDoc(path.c_str()));
    }
    CFOPTemplateObject heads;
    ASSERT_TRUE(heads.OpenTemplateDoc(path.c_str()));
    ASSERT_NE(heads.m_pBitmap, nullptr);
    EXPECT_EQ(heads.m_pBitmap->GetWidth(), 160);
    EXPECT_EQ(heads.m_pBitmap->GetHeight(), 80);
    EXPECT_EQ(heads.m_strName, CString("Valves"));
    EXPECT_EQ(heads.m_strDescription, CString("Two valves in a row"));
    EXPECT_EQ(heads.m_listShapes.GetCount(), 0);

    CFODataModel other;
    other.Create();
    CFOPTemplateObject full;
    full.m_pModel = &other;
    ASSERT_TRUE(full.OpenTemplateDocWithData(path.c_str()));
    ASSERT_NE(full.m_pBitmap, nullptr);
    ASSERT_EQ(full.m_listShapes.GetCount(), 2);
    EXPECT_EQ(BoxOf(static_cast<CFODrawShape*>(full.m_listShapes.GetAt(1))->GetSnapRect()), Box(0, 150, 100, 200));

    // Without a model the shapes stay unread.
    CFOPTemplateObject noModel;
    ASSERT_TRUE(noModel.OpenTemplateDocWithData(path.c_str()));
    EXPECT_NE(noModel.m_pBitmap, nullptr);
    EXPECT_EQ(noModel.m_listShapes.GetCount(), 0);
}

TEST_F(TemplateTest, EmptyFileChangesNothing)
{
    const std::string path = Artifact("template_empty.fot");
    WriteBytes(path, "", 0);
    CFOPTemplateObject t;
    t.m_strName = "kept";
    EXPECT_TRUE(t.OpenTemplateDoc(path.c_str()));
    EXPECT_EQ(t.m_pBitmap, nullptr);
    EXPECT_EQ(t.m_strName, CString("kept"));
}

TEST_F(TemplateTest, FailuresReturnFalse)
{
    CFOPTemplateObject t;
    EXPECT_FALSE(t.OpenTemplateDoc("artifacts\\no such template.fot"));
    EXPECT_FALSE(t.OpenTemplateDoc(""));
    // Not a template: the bitmap record reads past the end.
    const std::string junk = Artifact("template_junk.fot");
    WriteBytes(junk, "BM", 2);
    EXPECT_FALSE(t.OpenTemplateDoc(junk.c_str()));

    // A save without a model fails and leaves the old file whole.
    const std::string path = Artifact("template_kept.fot");
    WriteBytes(path, "old", 3);
    CFOPTemplateObject empty;
    EXPECT_FALSE(empty.SaveTemplateDoc(path.c_str()));
    FILE* f = std::fopen(path.c_str(), "rb");
    ASSERT_NE(f, nullptr);
    char buf[8] = {};
    EXPECT_EQ(std::fread(buf, 1, sizeof(buf), f), 3u);
    std::fclose(f);
    EXPECT_STREQ(buf, "old");
}

TEST_F(TemplateTest, ClearAllForgetsModelAndPreview)
{
    CFOPTemplateObject t;
    Fill(t, {FOPRect(0, 0, 40, 40)});
    t.GenFirstPageBitmap();
    ASSERT_NE(t.m_pBitmap, nullptr);
    t.ClearAll();
    EXPECT_EQ(t.m_pModel, nullptr);
    EXPECT_EQ(t.m_pBitmap, nullptr);
    EXPECT_EQ(t.m_listShapes.GetCount(), 1);
}
