#pragma once
// Strings of the automation entries.

#define IDS_FO_USERPROP_ID_LOW 28588
