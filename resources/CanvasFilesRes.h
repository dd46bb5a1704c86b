#pragma once
// Texts of the canvas's screen file commands and of its path point editing:
// dialog filters and names, the undo step of ripping, and the command
// prompts (status-bar text, separator, tooltip).

// Screen and composite shape files; the dialog title is IDS_FO_EXPORT_TITLE
// (CanvasPrintRes.h).
#define IDS_FO_SID_SAVE_FILTER 28188
#define IDS_FO_SID_SAVE_NAME 28189
#define IDS_FO_SID_OPEN_FILTER 28194

// Undo step of ripping a path open.
#define IDS_FO_RIPUP_POINTS 28481

// Commands.
#define ID_FO_FILE_SAVESELECTED 41152
#define ID_FO_FILE_OPENAPPEND 41154
#define ID_FO_POLY_INSERTPOINT 41240
#define ID_FO_POLY_DELETEPOINT 41241
#define ID_FO_POLY_MAKELINE 41242
#define ID_FO_POLY_MAKECURVE 41243
#define ID_FO_POLY_RIPUPPOINT 41244
