#pragma once
// Property ids the model's creation operations write.

constexpr int P_ID_STARTARROW = 1400;
constexpr int P_ID_ENDARROW = 1401;
constexpr int P_ID_PORTSIDE = 1203;
constexpr int P_ID_LINE_WIDTH = 1701;
