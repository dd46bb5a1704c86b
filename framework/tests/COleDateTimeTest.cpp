// OLE dates: parts to DATE and back, the backward-counting days before the
// epoch, validity, ordering, formatting and parsing.
#include "framework/COleDateTime.h"

#include <gtest/gtest.h>

namespace {

const LCID kEnUs = MAKELCID(MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US), SORT_DEFAULT);

struct PartsCase
{
    int year, month, day, hour, minute, second;
    DATE dt;
    int dayOfWeek, dayOfYear;
};

// The DATE values are those of the OLE Automation date scale.
const PartsCase kParts[] = {
    {1899, 12, 30, 0, 0, 0, 0.0, 7, 364},
    {1899, 12, 30, 12, 0, 0, 0.5, 7, 364},
    {1899, 12, 29, 6, 0, 0, -1.25, 6, 363},
    {1800, 1, 1, 12, 0, 0, -36522.5, 4, 1},
    {2000, 1, 1, 0, 0, 0, 36526.0, 7, 1},
    {2024, 2, 29, 18, 0, 0, 45351.75, 5, 60},
    {2024, 3, 5, 0, 0, 0, 45356.0, 3, 65},
    {100, 1, 1, 0, 0, 0, -657434.0, 6, 1},
    {9999, 12, 31, 0, 0, 0, 2958465.0, 6, 365},
};

} // namespace

TEST(COleDateTime, PartsRoundTripThroughDate)
{
    for (const PartsCase& c : kParts) {
        SCOPED_TRACE(testing::Message() << c.year << "-" << c.month << "-" << c.day << " " << c.hour);
        COleDateTime d(c.year, c.month, c.day, c.hour, c.minute, c.second);
        ASSERT_EQ(d.GetStatus(), COleDateTime::valid);
        EXPECT_DOUBLE_EQ(d.m_dt, c.dt);

        COleDateTime back(c.dt);
        EXPECT_EQ(back.GetYear(), c.year);
        EXPECT_EQ(back.GetMonth(), c.month);
        EXPECT_EQ(back.GetDay(), c.day);
        EXPECT_EQ(back.GetHour(), c.hour);
        EXPECT_EQ(back.GetMinute(), c.minute);
        EXPECT_EQ(back.GetSecond(), c.second);
        EXPECT_EQ(back.GetDayOfWeek(), c.dayOfWeek);
        EXPECT_EQ(back.GetDayOfYear(), c.dayOfYear);
    }

    // Every second of a day survives the trip, on both sides of the epoch.
    for (int year : {1850, 2024}) {
        for (int s = 0; s < 86400; s += 7) {
            COleDateTime d(year, 6, 15, s / 3600, s / 60 % 60, s % 60);
            COleDateTime back(d.m_dt);
            ASSERT_EQ(back.GetHour() * 3600 + back.GetMinute() * 60 + back.GetSecond(), s) << year;
            ASSERT_EQ(back.GetDay(), 15) << year << " " << s;
        }
    }
}

TEST(COleDateTime, RoundsToTheNearestSecond)
{
    const double second = 1.0 / 86400;
    COleDateTime up(45356.5 + 0.6 * second);
    EXPECT_EQ(up.GetSecond(), 1);
    COleDateTime down(45356.5 + 0.4 * second);
    EXPECT_EQ(down.GetSecond(), 0);

    // The last half second of a day belongs to the next one.
    COleDateTime midnight(45356.0 + 86399.7 * second);
    EXPECT_EQ(midnight.GetDay(), 6);
    EXPECT_EQ(midnight.GetHour(), 0);
    EXPECT_EQ(midnight.GetSecond(), 0);
    COleDateTime last(2958465.0 + 86399.7 * second);
    EXPECT_EQ(last.GetYear(), 9999);
    EXPECT_EQ(last.GetSecond(), 59);
}

TEST(COleDateTime, PartsOutOfRangeMakeAnInvalidDate)
{
    const int bad[][6] = {
        {2023, 2, 29, 0, 0, 0}, {2100, 2, 29, 0, 0, 0}, {2024, 4, 31, 0, 0, 0}, {2024, 0, 1, 0, 0, 0},
        {2024, 13, 1, 0, 0, 0}, {2024, 1, 0, 0, 0, 0},  {2024, 1, 1, 24, 0, 0}, {2024, 1, 1, 0, 60, 0},
        {2024, 1, 1, 0, 0, 60}, {2024, 1, 1, -1, 0, 0}, {99, 12, 31, 0, 0, 0},  {10000, 1, 1, 0, 0, 0},
    };
    for (const auto& p : bad) {
        SCOPED_TRACE(testing::Message() << p[0] << "-" << p[1] << "-" << p[2] << " " << p[3] << ":" << p[4] << ":"
                                        << p[5]);
        COleDateTime d(2024, 3, 5, 1, 2, 3);
        EXPECT_EQ(d.SetDateTime(p[0], p[1], p[2], p[3], p[4], p[5]), 1);
        EXPECT_EQ(d.GetStatus(), COleDateTime::invalid);
        EXPECT_EQ(d.m_dt, 0.0);
        EXPECT_EQ(d.GetYear(), -1);
        EXPECT_EQ(d.GetSecond(), -1);
        EXPECT_STREQ(d.Format("%Y"), "Invalid DateTime");
        SYSTEMTIME st;
        EXPECT_FALSE(d.GetAsSystemTime(st));
    }
    EXPECT_EQ(COleDateTime(2000, 2, 29, 0, 0, 0).GetStatus(), COleDateTime::valid);

    // DATE values beyond year 9999 or not numbers at all.
    for (DATE dt : {2958466.0, -657435.0, std::numeric_limits<double>::quiet_NaN()})
        EXPECT_EQ(COleDateTime(dt).GetStatus(), COleDateTime::invalid) << dt;
}

TEST(COleDateTime, EqualityWeighsStatusOrderingWeighsTime)
{
    // Before the epoch a larger fraction is later in the day.
    const DATE ascending[] = {-2.0, -1.0, -1.25, -1.75, 0.25, -0.5, 1.0};
    for (size_t i = 0; i + 1 < sizeof ascending / sizeof ascending[0]; ++i) {
        COleDateTime a(ascending[i]), b(ascending[i + 1]);
        EXPECT_TRUE(a < b) << ascending[i] << " < " << ascending[i + 1];
        EXPECT_TRUE(b > a);
        EXPECT_TRUE(a <= b);
        EXPECT_FALSE(a >= b);
    }

    COleDateTime a(45356.5), b(45356.5);
    EXPECT_TRUE(a == b);
    b.SetStatus(COleDateTime::null);
    EXPECT_FALSE(a == b);
    EXPECT_TRUE(a != b);
    EXPECT_TRUE(a <= b);
    EXPECT_TRUE(a >= b);
}

TEST(COleDateTime, FormatsWithStrftimeCodes)
{
    const COleDateTime d(2024, 3, 5, 13, 4, 9);
    const struct
    {
        const char* format;
        const char* expected;
    } cases[] = {
        {"%m/%d/%Y", "03/05/2024"},
        {"%Y-%m-%d %H:%M:%S", "2024-03-05 13:04:09"},
        {"%Y-%m_%d %H-%M-%S", "2024-03_05 13-04-09"},
        {"%H:%M:%S", "13:04:09"},
        {"%A, %B %d, %Y", "Tuesday, March 05, 2024"},
        {"%a %b %j %I %p %y", "Tue Mar 065 01 PM 24"},
        {"100%%", "100%"},
        {"%Q", ""},
        {"%", ""},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_STREQ(d.Format(c.format), c.expected) << c.format;

    EXPECT_STREQ(COleDateTime(1800, 1, 1, 0, 0, 0).Format("%m/%d/%Y"), "01/01/1800");

    // Longer than the first buffer.
    CString wide;
    for (int i = 0; i < 100; ++i)
        wide += "%Y";
    EXPECT_EQ(d.Format(wide).GetLength(), 400);

    COleDateTime none;
    none.SetStatus(COleDateTime::null);
    EXPECT_STREQ(none.Format("%Y"), "");
    EXPECT_STREQ(none.Format(VAR_DATEVALUEONLY, kEnUs), "");
}

TEST(COleDateTime, FormatsAndParsesInALocale)
{
    const COleDateTime d(2024, 3, 5, 13, 4, 9);
    EXPECT_STREQ(d.Format(VAR_DATEVALUEONLY, kEnUs), "3/5/2024");

    COleDateTime p;
    ASSERT_TRUE(p.ParseDateTime("03/05/2024", 0, kEnUs));
    EXPECT_EQ(p.GetStatus(), COleDateTime::valid);
    EXPECT_EQ(p, COleDateTime(2024, 3, 5, 0, 0, 0));

    ASSERT_TRUE(p.ParseDateTime("3/5/2024 13:04:09", 0, kEnUs));
    EXPECT_EQ(p, d);

    ASSERT_TRUE(p.ParseDateTime("3/5/2024 13:04:09", VAR_DATEVALUEONLY, kEnUs));
    EXPECT_EQ(p, COleDateTime(2024, 3, 5, 0, 0, 0));

    // The date text a format gives parses back to the same date.
    ASSERT_TRUE(p.ParseDateTime(d.Format(VAR_DATEVALUEONLY, kEnUs), 0, kEnUs));
    EXPECT_EQ(p.GetDay(), 5);

    for (const char* bad : {"not a date", "13/45/2024", ""}) {
        COleDateTime q(2024, 3, 5, 0, 0, 0);
        EXPECT_FALSE(q.ParseDateTime(bad, 0, kEnUs)) << bad;
        EXPECT_EQ(q.GetStatus(), COleDateTime::invalid) << bad;
    }
    COleDateTime q;
    EXPECT_FALSE(q.ParseDateTime(nullptr));
    EXPECT_EQ(q.GetStatus(), COleDateTime::invalid);
}

TEST(COleDateTime, SystemTimeAndCurrentTime)
{
    SYSTEMTIME st = {};
    st.wYear = 2024;
    st.wMonth = 3;
    st.wDay = 5;
    st.wHour = 13;
    st.wMinute = 4;
    st.wSecond = 9;
    st.wMilliseconds = 900;
    COleDateTime d(st);
    EXPECT_EQ(d, COleDateTime(2024, 3, 5, 13, 4, 9));

    SYSTEMTIME back;
    ASSERT_TRUE(d.GetAsSystemTime(back));
    EXPECT_EQ(back.wYear, 2024);
    EXPECT_EQ(back.wDayOfWeek, 2);
    EXPECT_EQ(back.wSecond, 9);
    EXPECT_EQ(back.wMilliseconds, 0);

    COleDateTime now = COleDateTime::GetCurrentTime();
    SYSTEMTIME local;
    GetLocalTime(&local);
    ASSERT_EQ(now.GetStatus(), COleDateTime::valid);
    EXPECT_NEAR(now.m_dt, COleDateTime(local).m_dt, 2.0 / 86400);
}
