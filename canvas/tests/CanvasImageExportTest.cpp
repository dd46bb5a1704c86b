// The canvas rendered into images and written as BMP, JPEG and EMF; the
// files are left in artifacts/ for check_canvas_exports.py, which reads them
// with readers of its own.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "CanvasHostSupport.h"
#include "formats/CFOImageJPEG.h"
#include "framework/CFile.h"
#include "model/CFOFormProperties.h"
#include "render/FOGlobalData.h"

namespace {

// Counts the form-property notices by id.
class NoticeModel : public PagedModel
{
public:
    int n2012 = 0, n2008 = 0;
    void OnModelPropertyChange(const int& nId, CFOBaseProperties*) override
    {
        n2012 += nId == 2012;
        n2008 += nId == 2008;
    }
};

// A page of 200 x 100 with a red rectangle (20, 20, 80, 60) and a blue
// one (120, 30, 180, 90), in a window of its own.
struct ExportScene
{
    ExportScene() : host(300, 200)
    {
        host.c.SetCurrentModel(&model);
        model.SetPagePositionNew(CRect(0, 0, 200, 100));
        model.SetCanvasSize(CSize(200, 100));
        model.GetDefaultProperty()->SetPageBkColor(RGB(255, 255, 255));
        model.GetDefaultProperty()->ShowGrid(FALSE);
        model.GetDefaultProperty()->ShowMargin(FALSE);
        Fill(AddCanvasRect(model, 20, 20, 80, 60), RGB(255, 0, 0));
        Fill(AddCanvasRect(model, 120, 30, 180, 90), RGB(0, 0, 255));
        host.c.OnFOPInitialUpdate();
        ::CreateDirectoryA("artifacts", nullptr);
    }
    static void Fill(CFORectShape* p, COLORREF cr)
    {
        p->SetBrushType(1);
        p->SetBkColor(cr);
        p->SetLineColor(cr);
    }
    NoticeModel model;
    CanvasHost host;
};

COLORREF PixelOf(CFOBitmap& image, int x, int y)
{
    HDC hScreen = ::GetDC(nullptr);
    HDC hMem = ::CreateCompatibleDC(hScreen);
    HBITMAP h = ::CreateCompatibleBitmap(hScreen, image.GetWidth(), image.GetHeight());
    HGDIOBJ hOld = ::SelectObject(hMem, h);
    CDC dc;
    dc.Attach(hMem);
    const CRect rc(0, 0, image.GetWidth(), image.GetHeight());
    image.DrawSimple(&dc, rc, rc);
    dc.Detach();
    const COLORREF cr = ::GetPixel(hMem, x, y);
    ::SelectObject(hMem, hOld);
    ::DeleteObject(h);
    ::DeleteDC(hMem);
    ::ReleaseDC(nullptr, hScreen);
    return cr;
}

std::vector<std::string> FilesIn(const std::string& dir)
{
    std::vector<std::string> names;
    WIN32_FIND_DATAA fd;
    HANDLE h = ::FindFirstFileA((dir + "\\*").c_str(), &fd);
    if (h == INVALID_HANDLE_VALUE)
        return names;
    do {
        const std::string n = fd.cFileName;
        if (n != "." && n != "..")
            names.push_back(n);
    } while (::FindNextFileA(h, &fd));
    ::FindClose(h);
    return names;
}

std::string ReadAll(const std::string& path)
{
    std::string s;
    HANDLE h = ::CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return s;
    char buf[4096];
    DWORD n = 0;
    while (::ReadFile(h, buf, sizeof(buf), &n, nullptr) && n)
        s.append(buf, n);
    ::CloseHandle(h);
    return s;
}

} // namespace

TEST(CanvasImages, TheWholePageWithItsSlack)
{
    ExportScene s;
    CFOImageJPEG image;
    s.host.c.SetLogOrigin(40, 30);  // scrolled and zoomed: the image ignores both
    s.host.c.SetZoomValue(300, 300);
    ASSERT_TRUE(s.host.c.DoDrawImage(&image, nullptr));
    EXPECT_EQ(210, image.GetWidth());
    EXPECT_EQ(110, image.GetHeight());
    EXPECT_EQ(RGB(255, 0, 0), PixelOf(image, 50, 40));
    EXPECT_EQ(RGB(0, 0, 255), PixelOf(image, 150, 60));
    EXPECT_EQ(RGB(255, 255, 255), PixelOf(image, 100, 10));
    EXPECT_EQ(CPoint(40, 30), s.host.c.GetLogOrigin());
    EXPECT_EQ(0, s.host.c.ImageDrawing);
    EXPECT_FALSE(gfxData.m_bMirroredAxis);
    EXPECT_FALSE(s.host.c.DoDrawImage(nullptr, nullptr));
}

TEST(CanvasImages, APartIsClippedToThePageAndHidesGridMarginsAndPorts)
{
    ExportScene s;
    CFOFormProperties* pForm = s.model.GetDefaultProperty();
    pForm->ShowGrid(TRUE);
    pForm->ShowMargin(TRUE);
    s.model.ShowPort(TRUE);
    CFOImageJPEG image;
    EXPECT_FALSE(s.host.c.DoDrawPartOfCanvas(&image, nullptr, FOPRect(500, 500, 600, 600)));
    EXPECT_EQ(0, s.model.n2012);
    // Corners swapped; past the page's slack on the right.
    ASSERT_TRUE(s.host.c.DoDrawPartOfCanvas(&image, nullptr, FOPRect(300, 60, 100, 0)));
    EXPECT_EQ(110, image.GetWidth());
    EXPECT_EQ(60, image.GetHeight());
    EXPECT_EQ(RGB(0, 0, 255), PixelOf(image, 50, 50));
    EXPECT_EQ(2, s.model.n2012);
    EXPECT_EQ(2, s.model.n2008);
    EXPECT_TRUE(pForm->IsGrid());
    EXPECT_TRUE(pForm->HasMargin());
    EXPECT_TRUE(s.model.IsPortShow());
    EXPECT_EQ(0, s.host.c.ImageDrawing);
}

TEST(CanvasImages, ATileHasThePartSize)
{
    ExportScene s;
    s.host.c.m_szPartBitmap = CSize(100, 50);
    CFOImageJPEG image;
    ASSERT_TRUE(s.host.c.DoDrawPartImage(&image, nullptr, 1, FOPSize(7, 7)));
    EXPECT_EQ(1, s.host.c.m_nCurPartBitmap);
    EXPECT_EQ(100, image.GetWidth());
    EXPECT_EQ(50, image.GetHeight());
    s.host.c.m_szPartBitmap = CSize(0, 0);
    EXPECT_FALSE(s.host.c.DoDrawPartImage(&image, nullptr, 1, FOPSize(7, 7)));
}

TEST(CanvasImages, AnUpwardAxisDrawsWithTheFlagSetAndClearsIt)
{
    ExportScene s;
    s.host.c.SetCanvasAxisDirection(-1);
    CFOImageJPEG image;
    EXPECT_TRUE(s.host.c.DoDrawImage(&image, nullptr));
    EXPECT_FALSE(gfxData.m_bMirroredAxis);
    s.host.c.SetCanvasAxisDirection(1);
}

TEST(CanvasExports, FilesForTheIndependentReaders)
{
    ExportScene s;
    CFOPCanvasCore& c = s.host.c;
    EXPECT_TRUE(c.ExportAsBmpfile("artifacts\\canvas_page.bmp"));
    EXPECT_TRUE(c.ExportAsJpegfile("artifacts\\canvas_page.jpg"));
    EXPECT_TRUE(c.ExportPartAsBmpfileNew("artifacts\\canvas_part.bmp", FOPRect(100, 0, 200, 100)));
    EXPECT_TRUE(c.ExportPartAsJpegfileNew("artifacts\\canvas_part.jpg", FOPRect(100, 0, 200, 100)));
    c.m_szPartBitmap = CSize(100, 50);
    EXPECT_TRUE(c.ExportPartAsBmpfile("artifacts\\canvas_tile.bmp", 1, FOPSize(1, 1)));
    EXPECT_TRUE(c.ExportPartAsJpegfile("artifacts\\canvas_tile.jpg", 1, FOPSize(1, 1)));
    EXPECT_TRUE(c.ExportAsMetafile("artifacts\\canvas_page.emf"));
    // The metafile plays back the shapes.
    HENHMETAFILE hEmf = ::GetEnhMetaFileA("artifacts\\canvas_page.emf");
    ASSERT_NE(nullptr, hEmf);
    ENHMETAHEADER header = {};
    ASSERT_TRUE(::GetEnhMetaFileHeader(hEmf, sizeof(header), &header));
    EXPECT_EQ(DWORD(ENHMETA_SIGNATURE), header.dSignature);
    EXPECT_GT(header.nRecords, 3u);
    EXPECT_EQ(header.nBytes, DWORD(ReadAll("artifacts\\canvas_page.emf").size()));
    ::DeleteEnhMetaFile(hEmf);
}

TEST(CanvasExports, FailuresLeaveNoPartialFilesAndKeepTheOldOnes)
{
    ExportScene s;
    CFOPCanvasCore& c = s.host.c;
    const std::string dir = "artifacts\\canvas_fail";
    ::CreateDirectoryA(dir.c_str(), nullptr);
    for (const std::string& n : FilesIn(dir)) {
        ::SetFileAttributesA((dir + "\\" + n).c_str(), FILE_ATTRIBUTE_NORMAL);
        ::DeleteFileA((dir + "\\" + n).c_str());
    }
    // A folder that does not exist.
    EXPECT_FALSE(c.ExportAsBmpfile("artifacts\\canvas_nowhere\\a.bmp"));
    EXPECT_FALSE(c.ExportAsMetafile("artifacts\\canvas_nowhere\\a.emf"));
    EXPECT_FALSE(c.ExportAsJpegfile(""));
    // A folder of that name: nothing is written, the folder stays.
    ::CreateDirectoryA((dir + "\\taken.bmp").c_str(), nullptr);
    EXPECT_FALSE(c.ExportAsBmpfile((dir + "\\taken.bmp").c_str()));
    EXPECT_FALSE(c.ExportAsJpegfile((dir + "\\taken.bmp").c_str()));
    EXPECT_FALSE(c.ExportAsMetafile((dir + "\\taken.bmp").c_str()));
    // A part outside the page: no file at all, an old one left as it was.
    EXPECT_FALSE(c.ExportPartAsBmpfileNew((dir + "\\outside.bmp").c_str(), FOPRect(900, 900, 950, 950)));
    HANDLE h = ::CreateFileA((dir + "\\old.jpg").c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    DWORD n = 0;
    ::WriteFile(h, "old", 3, &n, nullptr);
    ::CloseHandle(h);
    EXPECT_FALSE(c.ExportPartAsJpegfileNew((dir + "\\old.jpg").c_str(), FOPRect(900, 900, 950, 950)));
    EXPECT_EQ("old", ReadAll(dir + "\\old.jpg"));
    const std::vector<std::string> files = FilesIn(dir);
    EXPECT_EQ(2u, files.size());  // taken.bmp and old.jpg, no temporaries
    for (const std::string& f : files)
        EXPECT_TRUE(f == "taken.bmp" || f == "old.jpg") << f;
    // A good export over the old file replaces it whole.
    EXPECT_TRUE(c.ExportPartAsJpegfileNew((dir + "\\old.jpg").c_str(), FOPRect(0, 0, 50, 50)));
    EXPECT_EQ(std::string("\xFF\xD8", 2), ReadAll(dir + "\\old.jpg").substr(0, 2));
    EXPECT_EQ(2u, FilesIn(dir).size());
    ::RemoveDirectoryA((dir + "\\taken.bmp").c_str());
}

TEST(CanvasExports, AnEmptyRectangleAsksForNoFile)
{
    ExportScene s;
    // A dialog would block the test; an empty rectangle returns first.
    s.host.c.DoPartCanvasExportFile(FOPRect(10, 10, 10, 50));
    s.host.c.DoPartCanvasExportFile(FOPRect(10, 10, 40, 10));
    SUCCEED();
}
