#include "uikit/CFOPDockContext.h"

CFOPDockContext::CFOPDockContext(CControlBar* pBar) : CDockContext(pBar) {}

CFOPDockContext::~CFOPDockContext() = default;
