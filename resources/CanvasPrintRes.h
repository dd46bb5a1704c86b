#pragma once
// Resources of the canvas's zoom commands, image export and print preview.

#define IDS_FO_EXPORT_TITLE 28183

// Zoom commands of the canvas.
#define ID_FO_VIEW_ZOOM50 41125
#define ID_FO_VIEW_ZOOM75 41126
#define ID_FO_VIEW_ZOOM100 41127
#define ID_FO_VIEW_ZOOM150 41128
#define ID_FO_VIEW_ZOOM200 41129
#define ID_FO_VIEW_SCALESUB25 41132
#define ID_FO_VIEW_SCALEADD25 41133
#define ID_FO_ZOOMFITPAGE 41144
#define ID_FO_ZOOMFITWIDTH 41145
#define ID_FO_ZOOMFITHEIGHT 41146
#define ID_FO_ZOOMFITSELECT 41147
#define ID_FO_ZOOMWITHINRECT 41148
#define ID_FO_POTS 41151

// The print preview bar: its template and its 11 images of 16 x 15.
#define IDD_FO_PREVIEW_BAR 28426
#define IDB_FO_PREVIEW_BAR 28425
#define ID_FO_PREVIEW_PRINTERS 29215
#define ID_FO_PREVIEW_SETUP 29216
#define ID_FO_PREVIEW_LANDSCAPE 29320
