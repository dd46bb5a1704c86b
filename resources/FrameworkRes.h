#pragma once
// Resource ids of the framework layer's own strings.

#define AFX_IDS_APP_TITLE 0xE000
