#pragma once
// Texts of the canvas's table cell commands.

#define IDS_FO_TABLE_CANNOT_MERGE 29410
