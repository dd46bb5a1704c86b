// The creation and object entries as a script reaches them through the
// registered control: VBScript under cscript, late bound by name, with the
// script's own argument types (small integers, booleans, texts). A control
// that a script creates has no window, so no view or model: every entry
// answers its empty result.
#include <gtest/gtest.h>

#include "MapvexScriptHarness.h"

#include <string>
#include <vector>

TEST(MapvexCtrlScriptCreate, AWindowlessControlAnswersEmptyResultsByName)
{
    const char* kScript = "Set c = CreateObject(\"MAPVEX.MapvexCtrl.1\")\n"
                          "WScript.Echo \"rect=\" & c.AddRectShape(100, 100, 300, 200, \"A\")\n"
                          "WScript.Echo \"text=\" & c.AddTextShape(-5, 0, 50, 20, \"\")\n"
                          "WScript.Echo \"line=\" & c.AddLineShape(0, 0, 100000, 50, True)\n"
                          "WScript.Echo \"table=\" & c.AddTabShape(500, 400, 500, 400, 3, 3, True, False, True)\n"
                          "WScript.Echo \"box=\" & c.AddBoxShape(0, 0, 10, 10, \"B\")\n"
                          "WScript.Echo \"handle=\" & c.GetHandle()\n"
                          "WScript.Echo \"width2=\" & c.GetCanvasWidth2()\n"
                          "WScript.Echo \"conv=\" & c.ConvertToMapLog(2.5, 2, False)\n"
                          "c.SetApplicationName \"Script\"\n"
                          "c.UpdateAllWindows\n"
                          "c.UpdateControl 0\n"
                          "On Error Resume Next\n"
                          "c.UpdateControl 12345\n"
                          "WScript.Echo \"bad=\" & Hex(Err.Number)\n"
                          "On Error GoTo 0\n"
                          "c.SetCanvasSize 100, 100\n"
                          "WScript.Echo \"width=\" & c.CanvasWidth\n";
    mapvextest::ScriptResult r = mapvextest::RunScript("MapvexCtrlScriptCreate", kScript);
    ASSERT_EQ(0, r.exitCode) << r.text;
    const std::vector<std::string> expected = {"rect=0",  "text=0",   "line=0",   "table=0",   "box=0",
                                               "handle=0", "width2=0", "conv=0", "bad=5", "width=3000"};
    EXPECT_EQ(expected, r.lines) << r.text;
}
