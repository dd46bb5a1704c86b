// The OLE document's items and their numbered storage, and the browser
// view that records its navigation.
#include "framework/CHtmlView.h"
#include "framework/COleDocument.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class Item : public CDocItem
{
public:
    static int alive;
    bool blank = false;
    Item() { ++alive; }
    ~Item() override { --alive; }
    BOOL IsBlank() const override { return blank; }
};
int Item::alive = 0;

class Doc : public COleDocument
{
};

class RecordingHtmlView : public CHtmlView
{
public:
    std::vector<std::string> events;
    std::string refuse;  // a URL part whose navigation is cancelled

    void OnBeforeNavigate2(LPCTSTR url, DWORD, LPCTSTR, CByteArray& post, LPCTSTR, BOOL* cancel) override
    {
        events.push_back(std::string("before ") + url + " " + std::to_string(post.GetSize()));
        if (!refuse.empty() && std::string(url).find(refuse) != std::string::npos)
            *cancel = TRUE;
    }
    void OnNavigateComplete2(LPCTSTR url) override { events.push_back(std::string("complete ") + url); }
    void OnDocumentComplete(LPCTSTR url) override { events.push_back(std::string("document ") + url); }
    void OnTitleChange(LPCTSTR text) override { events.push_back(std::string("title ") + text); }
    void OnCommandStateChange(long command, BOOL enable) override
    {
        events.push_back((command == CSC_NAVIGATEBACK ? "back " : "forward ") + std::to_string(enable));
    }
};

} // namespace

TEST(COleDocument, ItemsBelongToOneDocumentAndGoWithItsContents)
{
    {
        Doc doc;
        Item* a = new Item;
        Item* b = new Item;
        doc.AddItem(a);
        doc.AddItem(b);
        doc.AddItem(a);  // once only
        EXPECT_EQ(doc.GetItemCount(), 2);
        EXPECT_EQ(a->GetDocument(), &doc);
        EXPECT_FALSE(doc.HasBlankItems());
        b->blank = true;
        EXPECT_TRUE(doc.HasBlankItems());

        // An item moved to another document leaves the first.
        Doc other;
        other.AddItem(b);
        EXPECT_EQ(doc.GetItemCount(), 1);
        EXPECT_EQ(b->GetDocument(), &other);
        // A deleted item leaves its document.
        delete b;
        EXPECT_EQ(other.GetItemCount(), 0);

        POSITION pos = doc.GetStartPosition();
        EXPECT_EQ(doc.GetNextItem(pos), a);
        EXPECT_EQ(pos, nullptr);
        doc.DeleteContents();
        EXPECT_EQ(doc.GetItemCount(), 0);
        EXPECT_EQ(Item::alive, 0);
        doc.AddItem(new Item);
    }
    // The document deletes what it still holds.
    EXPECT_EQ(Item::alive, 0);
}

TEST(COleDocument, ItemNumbersSkipStoragesInUse)
{
    Doc doc;
    EXPECT_EQ(doc.GetNewItemNumber(), 1u);
    EXPECT_EQ(doc.GetNewItemNumber(), 2u);
    // Storages 3 and 4 exist already (as after loading): numbering skips them.
    for (DWORD n : {3u, 4u}) {
        LPSTORAGE stg = doc.GetItemStorage(n, TRUE);
        ASSERT_NE(stg, nullptr);
        stg->Release();
    }
    EXPECT_EQ(doc.GetNewItemNumber(), 5u);
    // A storage is not made unless asked for.
    EXPECT_EQ(doc.GetItemStorage(9, FALSE), nullptr);
    LPSTORAGE again = doc.GetItemStorage(3, FALSE);
    ASSERT_NE(again, nullptr);
    again->Release();

    // A new document numbers from 1 with an empty storage.
    ASSERT_TRUE(doc.OnNewDocument());
    EXPECT_EQ(doc.m_lpRootStg, nullptr);
    EXPECT_EQ(doc.GetItemStorage(3, FALSE), nullptr);
    EXPECT_EQ(doc.GetNewItemNumber(), 1u);
}

TEST(CHtmlView, NavigationIsRecordedAndReportedWithoutRendering)
{
    RecordingHtmlView view;
    view.Navigate("file:///c:/reports/first.html");
    EXPECT_EQ(view.GetLocationURL(), CString("file:///c:/reports/first.html"));
    EXPECT_EQ(view.GetLocationName(), CString("first.html"));
    EXPECT_EQ(view.events, (std::vector<std::string>{
                               "before file:///c:/reports/first.html 0",
                               "complete file:///c:/reports/first.html",
                               "title first.html",
                               "document file:///c:/reports/first.html",
                               "back 0",
                               "forward 0",
                           }));

    struct Step {
        const char* what;
        void (*act)(RecordingHtmlView&);
        const char* url;
        const char* history;  // the last two reports: back, then forward
    } steps[] = {
        {"second page", [](RecordingHtmlView& v) { v.Navigate("http://host/second.html", 0, nullptr, nullptr, (void*)"ab", 2); },
         "http://host/second.html", "back 1|forward 0"},
        {"back", [](RecordingHtmlView& v) { v.GoBack(); }, "file:///c:/reports/first.html", "back 0|forward 1"},
        {"back at the start", [](RecordingHtmlView& v) { v.GoBack(); }, "file:///c:/reports/first.html",
         "back 0|forward 1"},
        {"forward", [](RecordingHtmlView& v) { v.GoForward(); }, "http://host/second.html", "back 1|forward 0"},
        {"refused", [](RecordingHtmlView& v) {
             v.refuse = "?queryresult";
             v.Navigate("http://host/second.html?queryresult=1&attrid=2");
         },
         // Only the question was asked: nothing followed it.
         "http://host/second.html", "forward 0|before http://host/second.html?queryresult=1&attrid=2 0"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        s.act(view);
        EXPECT_EQ(view.GetLocationURL(), CString(s.url));
        size_t n = view.events.size();
        ASSERT_GE(n, 2u);
        EXPECT_EQ(view.events[n - 2] + "|" + view.events[n - 1], s.history);
    }
    // The posted data reached the notification.
    EXPECT_NE(std::find(view.events.begin(), view.events.end(), "before http://host/second.html 2"),
              view.events.end());
    // Nothing is loaded, so browser commands have nothing to act on.
    EXPECT_EQ(view.GetHtmlDocument(), nullptr);
    EXPECT_EQ(view.ExecWB(OLECMDID_PRINT, OLECMDEXECOPT_DONTPROMPTUSER, nullptr, nullptr), OLECMDERR_E_NOTSUPPORTED);
    EXPECT_FALSE(view.GetBusy());
}
