#include "formats/FOPHtmlWriter.h"

#include "framework/CStdioFile.h"
#include "render/CFODrawHelper.h"

#include <cstring>

namespace {

// The UTF-8 form of the ANSI text with every byte a URI path may not hold
// as it stands written as %XX; "&" stays (it is escaped for HTML later).
CString HtmlWriterUriPath(const CString& strText)
{
    if (strText.IsEmpty())
        return CString();
    char* utf8 = nullptr;
    const int n = CFODrawHelper::StringToUTF8(strText, utf8, -1);
    CString strOut;
    static const char kHex[] = "0123456789ABCDEF";
    for (int i = 0; utf8 && i < n; i++) {
        const unsigned char c = static_cast<unsigned char>(utf8[i]);
        const bool bPlain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                            (c != 0 && std::strchr("-._~!$&'()*+,;=:@/", c) != nullptr);
        if (bPlain) {
            strOut += char(c);
        } else {
            strOut += '%';
            strOut += kHex[c >> 4];
            strOut += kHex[c & 0x0F];
        }
    }
    delete[] utf8;
    return strOut;
}

} // namespace

void FOPHtmlWriter::WriteHtmlHeader(CStdioFile& file)
{
    file.WriteString("<!DOCTYPE html PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">\n");
    file.WriteString("<html lang=\"ja\">\n<head>\n");
    file.WriteString("<meta http-equiv=\"content-Type\" content=\"text/html; charset=UTF-8\">\n");
}

void FOPHtmlWriter::WriteBodyStart(CStdioFile& file)
{
    file.WriteString("</head>\n<body>\n");
}

void FOPHtmlWriter::WriteBodyEnd(CStdioFile& file)
{
    file.WriteString("</body>\n</html>\n");
}

void FOPHtmlWriter::BuildUrlLink(CString& strOut, const CString& strUrl, const CString& strName)
{
    CString strHref = HtmlWriterUriPath(strUrl);
    strHref.Replace("&", "&amp;");
    CString strText = CFODrawHelper::SVG_HtmlFilter(strName);
    if (strText.IsEmpty())
        strText = CFODrawHelper::SVG_HtmlFilter(strUrl);
    strOut += "<li><a href=\"";
    strOut += strHref;
    strOut += "\" target=\"_top\">";
    strOut += strText;
    strOut += "</a></li>\n";
}

void FOPHtmlWriter::WriteLinks(CStdioFile& file, const CString& strLinks)
{
    if (strLinks.IsEmpty())
        return;
    file.WriteString("<div class=\"links\">\n");
    file.WriteString("<ul>\n");
    file.WriteString(strLinks);
    file.WriteString("</ul>\n");
    file.WriteString("</div>\n");
}
