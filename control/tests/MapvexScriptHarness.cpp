#include "MapvexScriptHarness.h"

#include "OleControlSupport.h"

#include <cstdio>

namespace mapvextest {

namespace {

// Echoed after the body: a script that stops at a runtime error never gets
// there (cscript itself ends with 0 then).
const char kEndMark[] = "<<end of script>>";

} // namespace

int RegisterMapvex(bool unregister)
{
    std::string cmd(unregister ? "regsvr32.exe /s /u \"" : "regsvr32.exe /s \"");
    cmd += olectltest::BesideExe("Mapvex.dll");
    cmd += '"';
    return olectltest::RunProgram(cmd);
}

bool EnsureMapvexRegistered()
{
    static const bool registered = RegisterMapvex() == 0;
    return registered;
}

std::vector<std::string> SplitLines(const std::string& text)
{
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

ScriptResult RunScript(const std::string& name, const std::string& body, unsigned timeoutMs)
{
    ScriptResult result;
    if (!EnsureMapvexRegistered()) {
        result.text = "Mapvex.dll could not be registered";
        return result;
    }
    std::string dir = olectltest::BesideExe("scripts");
    ::CreateDirectoryA(dir.c_str(), nullptr);
    std::string path = dir + "\\" + name + ".vbs";
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) {
        result.text = "cannot write " + path;
        return result;
    }
    std::string text = body;
    if (!text.empty() && text.back() != '\n')
        text += '\n';
    text += std::string("WScript.Echo \"") + kEndMark + "\"\n";
    std::fwrite(text.data(), 1, text.size(), f);
    std::fclose(f);
    result.exitCode = olectltest::RunProgram("cscript.exe //nologo \"" + path + "\"", &result.text, timeoutMs);
    result.lines = SplitLines(result.text);
    if (!result.lines.empty() && result.lines.back() == kEndMark)
        result.lines.pop_back();
    else if (result.exitCode == 0)
        result.exitCode = 1;
    return result;
}

} // namespace mapvextest
