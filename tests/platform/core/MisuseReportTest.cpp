// The one channel for misuse reports: a line on standard error by default, a
// recorder in tests, and the previous sink back when the recorder goes.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/Diagnostics.h"
#include "platform/core/ScopedMisuseRecorder.h"

// Captures standard error around each phase. With no recorder, a report becomes one formatted line
// ending in a newline; while any recorder lives, nothing is printed.
TEST(MisuseReport, PrintsALineByDefaultAndGoesToTheRecorderWhileOneLives)
{
    testing::internal::CaptureStderr();
    vx::ReportMisuse("vxhost: control %d is missing", 17);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "vxhost: control 17 is missing\n");

    testing::internal::CaptureStderr();
    {
        vx::ScopedMisuseRecorder outer;
        {
            // Recorders nest: the inner one takes every report until it is destroyed, and then the
            // outer one receives them again.
            vx::ScopedMisuseRecorder inner;
            vx::ReportMisuse("inner %s", "report");
            // An assertion arrives as one formatted report, so it counts as the inner recorder's
            // second report.
            VxReportAssertion("count > 0", "Liste.cpp", 12);
            ASSERT_EQ(inner.Count(), 2u);
            EXPECT_EQ(inner.Reports()[0], "inner report");
            EXPECT_TRUE(inner.Saw("Assertion fehlgeschlagen: count > 0 (Liste.cpp, Zeile 12)"));
        }
        vx::ReportMisuse("outer");
        EXPECT_EQ(outer.Count(), 1u) << "the inner recorder put the outer one back";
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "nothing printed while recorders lived";
}

TEST(MisuseReport, AFailingSinkFallsBackToTheLine)
{
    // A sink that throws does not lose the report: it is printed to standard error instead. The
    // previous sink is kept and put back at the end so later tests see it.
    vx::MisuseSink previous = vx::SetMisuseSink([](const std::string&) { throw 1; });
    testing::internal::CaptureStderr();
    vx::ReportMisuse("still seen");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "still seen\n");
    vx::SetMisuseSink(std::move(previous));
}
