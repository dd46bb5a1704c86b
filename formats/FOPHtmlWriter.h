#pragma once
// Pieces of HTML 4.01 pages written into an open text file or appended to
// a string; every line ends with "\n". Least form (FOPHtmlWriter_Least.cpp):
// the pieces of the index page of a multi-page document.

#include "framework/CString.h"

class CStdioFile;

class MVX_API FOPHtmlWriter
{
public:
    FOPHtmlWriter() {}
    ~FOPHtmlWriter() {}

    // The document type, "<html>", "<head>" and the UTF-8 content type.
    static void WriteHtmlHeader(CStdioFile& file);
    // "</head>" and "<body>".
    static void WriteBodyStart(CStdioFile& file);
    // "</body>" and "</html>".
    static void WriteBodyEnd(CStdioFile& file);
    // One list item linking to strUrl in the whole window, showing
    // strName (the URL when the name is empty). Both go out as UTF-8 with
    // "&", "<" and ">" escaped; the URL is also percent-encoded where a URI
    // may not hold the character (blank, quote, "#", "?", "%", non-ASCII),
    // so that it stays inside its quoted attribute and names the file.
    static void BuildUrlLink(CString& strOut, const CString& strUrl, const CString& strName);
    // The links inside a "links" division and a list; nothing when empty.
    static void WriteLinks(CStdioFile& file, const CString& strLinks);
};
