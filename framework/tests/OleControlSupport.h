#pragma once
// Helpers of the control module tests: the test module's path and the
// programs they run beside it (regsvr32, reg, cscript).

#include "framework/Framework.h"

#include <string>

namespace olectltest {

// The file beside the running test program.
std::string BesideExe(const char* name);

// Runs a command line, waits up to the timeout and answers its exit code
// (-1 when it did not start or ran too long); output gets what it printed.
int RunProgram(const std::string& commandLine, std::string* output = nullptr, DWORD timeoutMs = 60000);

// regsvr32 [/u] /s on the test control module.
int RegisterTestControl(bool unregister = false);

} // namespace olectltest
