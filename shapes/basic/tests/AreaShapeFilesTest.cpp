// The single-object files of the area shapes under an application: the
// wait cursor ends and the file is released on every path, also when the
// record throws half way.
#include "shapes/basic/tests/BasicTestSupport.h"

#include "framework/CWinApp.h"
#include "shapes/basic/CFOBlockArrowShapes.h"
#include "shapes/basic/CFOPolygonShape.h"
#include "shapes/basic/CFORectShape.h"
#include "shapes/basic/CFOTriangleShapes.h"

#include <cstdio>

namespace {

class CursorApp : public CWinApp
{
public:
    void DoWaitCursor(int nCode) override
    {
        CWinApp::DoWaitCursor(nCode);
        if (nCode > 0)
            m_nBegun++;
    }
    int Levels() const { return m_nWaitCursorCount; }
    int m_nBegun = 0;
};

// Throws from inside its record, after part of it is written or read.
template <class T> class Throwing : public T
{
public:
    void Serialize(CArchive& ar) override
    {
        T::Serialize(ar);
        AfxThrowArchiveException(CArchiveException::generic, nullptr);
    }
};

template <class T> void CheckFileOperations(const char* path)
{
    SCOPED_TRACE(path);
    CursorApp app;
    Hold<T> good;
    good->Create(FOPRect(0, 0, 50, 40));
    ASSERT_TRUE(good->SaveDocument(path));
    EXPECT_EQ(1, app.m_nBegun);
    EXPECT_EQ(0, app.Levels());

    Hold<Throwing<T>> bad;
    bad->Create(FOPRect(0, 0, 50, 40));
    EXPECT_FALSE(bad->OpenDocument(path));
    EXPECT_EQ(0, app.Levels());
    EXPECT_FALSE(bad->SaveDocument(path));
    EXPECT_EQ(0, app.Levels());
    EXPECT_EQ(3, app.m_nBegun);
    // Both failures released the file: it can be removed and written again.
    EXPECT_EQ(0, remove(path));
    EXPECT_TRUE(good->SaveDocument(path));
    Hold<T> back;
    EXPECT_TRUE(back->OpenDocument(path));
    EXPECT_EQ(PointsText(Outline(*good.p)), PointsText(Outline(*back.p)));
    EXPECT_EQ(0, app.Levels());
    EXPECT_EQ(0, remove(path));
}

} // namespace

TEST(AreaShapeFiles, ExceptionInsideTheRecordReleasesTheFileAndEndsTheCursor)
{
    CheckFileOperations<CFORectShape>("files_rect.fos");
    CheckFileOperations<CFOTrapezoidShape>("files_trapezoid.fos");
    CheckFileOperations<CFORightArrowShape>("files_arrow.fos");
    CheckFileOperations<CFOPolygonShape>("files_polygon.fos");
}
