#pragma once
// Texts of the data model: the header and footer fields.

#define IDS_FO_FIELD_PAGE 28090
#define IDS_FO_FIELD_FILE 28091
#define IDS_FO_FIELD_FILEEXT 28092
#define IDS_FO_FIELD_FILENAMEEXT 28093
#define IDS_FO_FIELD_TOTAL 28185

// Texts of the page windows.
#define IDS_FO_PAGE_REMOVE_MODIFIED 28157
