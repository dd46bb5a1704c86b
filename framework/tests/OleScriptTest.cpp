#include "OleControlSupport.h"

#include <gtest/gtest.h>

using olectltest::BesideExe;
using olectltest::RegisterTestControl;
using olectltest::RunProgram;

namespace {

TEST(OleScript, CscriptCallsMethodsAndPropertiesThroughTheDispatchInterface)
{
    ASSERT_EQ(0, RegisterTestControl());
    std::string out;
    int code = RunProgram("cscript.exe //nologo \"" + BesideExe("data\\olectl\\TestScript.vbs") + "\"", &out);
    RegisterTestControl(true);
    ASSERT_EQ(0, code) << out;
    const char* lines[] = {
        "add=5",          "value=41", "echo=echo:hi", "twice=10", "greet=hello ann/ann", "name=TestCtrl",
        "fixed=4242",
        // The stock border style takes 0 and 1 only.
        "border=0",       "border1=1", "border5=1",
        // The script sees the low word of control errors: set not supported,
        // and the host's "object doesn't support this property or method".
        "put=17F",
        "missing=1B6",
    };
    for (const char* line : lines)
        EXPECT_NE(std::string::npos, out.find(line)) << line << "\n" << out;
}

} // namespace
