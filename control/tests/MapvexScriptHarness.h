#pragma once
// Drives Mapvex.dll as a registered control from outside the test program:
// regsvr32 registers it in the test prefix, Wine's cscript runs VBScript
// against it.
//
// How to use it in a control test:
//
//     #include "MapvexScriptHarness.h"
//
//     TEST(MyFamily, ScriptAddsARectangle)
//     {
//         mapvextest::ScriptResult r = mapvextest::RunScript("MyFamilyAddRect",
//             "Set c = CreateObject(\"MAPVEX.MapvexCtrl.1\")\n"
//             "WScript.Echo \"width=\" & c.CanvasWidth\n");
//         ASSERT_EQ(0, r.exitCode) << r.text;
//         EXPECT_EQ(std::vector<std::string>{"width=3000"}, r.lines);
//     }
//
// RunScript registers the module first (once per test program, also when
// the program runs alone, outside ctest). Under ctest the fixture
// register_mapvex registers it before test_control and unregister_mapvex
// removes it afterwards; a test program of another subsystem that scripts
// the control asks for it with
//     set_tests_properties(<test> PROPERTIES FIXTURES_REQUIRED mapvex_registered
//                                             RESOURCE_LOCK mapvex_registry)
// The scripts are written under the build folder (bin/scripts/<name>.vbs)
// and kept there for a look after a failure. A script that stops early (a
// runtime error) gives a nonzero exit code and the host's message in text.

#include <string>
#include <vector>

namespace mapvextest {

struct ScriptResult
{
    int exitCode = -1;
    std::string text;                // everything the script printed
    std::vector<std::string> lines;  // its lines, without line ends or the harness's end mark
};

// regsvr32 /s [/u] on Mapvex.dll beside the test program; its exit code.
int RegisterMapvex(bool unregister = false);
// Registers once per process; FALSE when registration failed.
bool EnsureMapvexRegistered();
// Writes the script body as bin/scripts/<name>.vbs and runs it under
// cscript //nologo (after EnsureMapvexRegistered).
ScriptResult RunScript(const std::string& name, const std::string& body, unsigned timeoutMs = 60000);
// Splits printed text into lines, dropping line ends and a last empty line.
std::vector<std::string> SplitLines(const std::string& text);

} // namespace mapvextest
