#pragma once
// GDI+ started around each test, as the control starts it for the process;
// the factories are emptied before it shuts down.

#include <gtest/gtest.h>

#include "render/CFOPGDIPlusCache.h"

#include <gdiplus.h>

class GdiplusTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Gdiplus::GdiplusStartupInput input;
        ASSERT_EQ(Gdiplus::GdiplusStartup(&m_token, &input, nullptr), Gdiplus::Ok);
    }
    void TearDown() override
    {
        CFOPGDIPlusPenCache::DestroyInstance();
        CFOPGDIPlusFontCache::DestroyInstance();
        CFOPGDIPlusBrushCache::DestroyInstance();
        Gdiplus::GdiplusShutdown(m_token);
    }

    ULONG_PTR m_token = 0;
};
