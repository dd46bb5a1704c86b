#pragma once
// A docking request: a row, a position in the row and how to count them.

#include "framework/Framework.h"

#define FOPDD_FROMLASTROW 0x0001L  // rows counted from the last row back
#define FOPDD_FROMROWEND 0x0002L   // positions counted from the row's end
#define FOPDD_NEWROW 0x0004L       // a new row in place of the found one

class MVX_API CFOPDockData
{
public:
    CFOPDockData(int nRow = 0, int nPosInRow = 0, DWORD dwDockFlags = 0)
        : m_nRow(nRow), m_nPosInRow(nPosInRow), m_dwDockFlags(dwDockFlags)
    {
    }
    CFOPDockData(const CFOPDockData&) = default;
    CFOPDockData& operator=(const CFOPDockData&) = default;
    virtual ~CFOPDockData() {}

    int m_nRow;
    int m_nPosInRow;
    DWORD m_dwDockFlags;
};
