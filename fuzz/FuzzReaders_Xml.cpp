// Readers of the small XML tree and of the default-style file built on it,
// and the archive record of one default style.

#include "fuzz/FuzzSupport.h"

#include "model/CFOPShapeDefaultStyle.h"
#include "model/FOPXml.h"

#include <cstring>

namespace {

FuzzBytes TextBytes(const char* text)
{
    return FuzzBytes(text, text + std::strlen(text));
}

FuzzBytes StyleFileBytes(int nStyles)
{
    CFODefStyleData data;
    if (nStyles < 0) {
        data.LoadData(FuzzInputFile(FuzzBytes(), ".none").c_str());
    } else {
        for (int i = 0; i < nStyles; ++i) {
            CString name;
            name.Format("Style %d", i);
            data.AddNewDefStyle(name)->SetLineWidth(i);
        }
    }
    const std::string path = FuzzInputFile(FuzzBytes(), ".seed.xml");
    data.SaveData(path.c_str());
    return FuzzReadFile(path);
}

void XmlSeeds(std::vector<FuzzBytes>& out)
{
    out.push_back(TextBytes("<a><b>1</b><c>2</c></a>"));
    out.push_back(TextBytes("<a x=\"1\" y=\"two\"/>"));
    out.push_back(TextBytes("<r><k>0x10</k>text<k>010</k> more <e/></r>\n"));
    out.push_back(StyleFileBytes(2));
}

// Every element visited, its values looked up as the style reader does,
// and its children walked through the cursor.
void Walk(const CFOPXMLObj& e, int nDepth)
{
    if (nDepth > CFOPXMLObj::MaxReadDepth + 2)
        throw "tree deeper than the reader allows";
    for (const CFOPXMLObj* p = e.GetFirstChild(); p; p = p->GetNext()) {
        e.GetInteger(e.GetName(), p->GetName());
        e.GetDouble(e.GetName(), p->GetName());
        p->GetAttr("version");
        Walk(*p, nDepth + 1);
    }
    if (const CFOPXMLObj* pFirst = e.GetFirstChild()) {
        CFOPXMLObj* pCursor = nullptr;
        const CString name = pFirst->GetName();
        while (e.GetChild(name, pCursor))
            ;
    }
}

FuzzOutcome XmlRun(const FuzzBytes& input)
{
    CFOPXMLFile root;
    const BOOL bRead = root.Read(FuzzInputFile(input, ".xml").c_str());
    Walk(root, 0);
    const std::string out = FuzzInputFile(FuzzBytes(), ".out.xml");
    if (!root.Write(out.c_str()))
        throw "the tree read was not written";
    return Took(bRead);
}

void StyleSeeds(std::vector<FuzzBytes>& out)
{
    out.push_back(StyleFileBytes(-1));
    out.push_back(StyleFileBytes(1));
    out.push_back(TextBytes("<styledata version=\"2.01\"></styledata>"));
}

FuzzOutcome StyleRun(const FuzzBytes& input)
{
    CFODefStyleData data;
    data.AddNewDefStyle("Kept")->SetLineWidth(77);
    const CFOPShapeDefaultStyle before = *data.GetCurDefStyle();
    const BOOL bRead = data.LoadData(FuzzInputFile(input, ".xml").c_str());
    if (!bRead) {
        // A file that does not read keeps the listed styles and the current
        // style, and adds the built-in ones.
        if (!data.GetStyle("Kept") || data.GetStyle("Kept")->GetLineWidth() != 77)
            throw "a listed style was lost";
        if (*data.GetCurDefStyle() != before)
            throw "the current style changed";
        if (!data.GetStyle("Currency - Light"))
            throw "built-in styles missing";
    }
    // What was read is used as the library uses it.
    data.InitDef(3);
    data.InitDef(CString("Metro"));
    data.UpdateAllDefStyle();
    data.SaveData(FuzzInputFile(FuzzBytes(), ".out.xml").c_str());
    return Took(bRead);
}

void StyleRecordSeeds(std::vector<FuzzBytes>& out)
{
    CFOPShapeDefaultStyle s;
    s.SetItemCaption("Seed");
    s.SetFaceName("Arial");
    out.push_back(StoredBytes(s));
}

FuzzOutcome StyleRecordRun(const FuzzBytes& input)
{
    CFOPShapeDefaultStyle s;
    const FuzzOutcome outcome = LoadArchive(input, [&](CArchive& ar) { s.Serialize(ar); });
    if (s.GetPointSize() != 12)
        throw "a loaded style is not 12 points";
    return outcome;
}

const FuzzReader kReaders[] = {
    {"xml_tree", XmlSeeds, XmlRun, "<|>|/|\"|=|<a>|</a>|<k/>| |\n|\t|0x|&amp;|<?xml|<!--|\xff"},
    {"style_file", StyleSeeds, StyleRun, "<defaultstyle>|</defaultstyle>|<itemcaption>|</itemcaption>|<|>|/|\"|-1|0x|\n"},
    {"default_style_record", StyleRecordSeeds, StyleRecordRun, nullptr},
};

} // namespace

FuzzReaderTable XmlFuzzReaders()
{
    return {kReaders, sizeof(kReaders) / sizeof(kReaders[0])};
}
