#pragma once
// Resource ids of the renderer's unit, dimension and additional-button
// resources.

// Short unit texts of FieldUnit 0 to 10, then the long ones.
#define IDS_FO_UNIT_SHORT_FIRST 30400
#define IDS_FO_UNIT_LONG_FIRST 30411
#define IDS_FO_DIM_PIXELS 29372

#define IDI_FO_ADDI_29200 29200
#define IDI_FO_ADDI_29201 29201
#define IDI_FO_ADDI_29203 29203
#define IDI_FO_ADDI_29204 29204
#define IDI_FO_ADDI_29270 29270
#define IDI_FO_ADDI_29273 29273
#define IDI_FO_ADDI_29274 29274
#define IDI_FO_ADDI_29275 29275
#define IDI_FO_ADDI_29276 29276
#define IDI_FO_ADDI_29277 29277
#define IDI_FO_ADDI_29278 29278
#define IDI_FO_ADDI_29279 29279
