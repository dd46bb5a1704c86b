#pragma once
// What the page manager tests share: files under artifacts/ and the fixed
// lines of the HTML index that both managers write (the cases are left in
// artifacts/multipage_html/<case>/ for check_multipage_html.py).

#include <windows.h>

#include <fstream>
#include <iterator>
#include <string>

inline std::string ArtifactPath(const std::string& name)
{
    ::CreateDirectoryA("artifacts", nullptr);
    return "artifacts\\" + name;
}

inline std::string ReadFileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

inline const char* const kIndexHead = "<!DOCTYPE html PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">\r\n"
                                      "<html lang=\"ja\">\r\n"
                                      "<head>\r\n"
                                      "<meta http-equiv=\"content-Type\" content=\"text/html; charset=UTF-8\">\r\n"
                                      "</head>\r\n"
                                      "<body>\r\n";
inline const char* const kIndexEnd = "</body>\r\n</html>\r\n";

// The index of the manager's pages in artifacts/multipage_html/<name>/.
template <class Manager> std::string WriteIndex(Manager& m, const std::string& name)
{
    ::CreateDirectoryA(ArtifactPath("multipage_html").c_str(), nullptr);
    const std::string folder = ArtifactPath("multipage_html\\" + name) + "\\";
    ::CreateDirectoryA(folder.c_str(), nullptr);
    m.ExportToSVG(folder.c_str());
    return ReadFileBytes(folder + "index.html");
}
