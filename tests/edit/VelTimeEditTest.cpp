#include "tests/edit/FormEditTestSupport.h"

// The time edit driven like a user inside a dialog.
namespace edittest
{
namespace sim = vx::ui::sim;

namespace
{
struct HoursMinutes
{
    short hours;
    short minutes;
    bool operator==(const HoursMinutes&) const = default;
};

std::ostream& operator<<(std::ostream& out, const HoursMinutes& time)
{
    return out << time.hours << "h " << time.minutes << "min";
}

HoursMinutes ValueOf(CVelTimeEdit& edit)
{
    HoursMinutes time{-1, -1};
    edit.GetValue(&time.hours, &time.minutes, 0);
    return time;
}

const char kInvalidTime[] = "Die eingegebene Uhrzeit ist ung\xFCltig!\n\nSie wird zur\xFC" "ckgesetzt.";
}

TEST_F(FormEditTest, TimeTypedInEveryCommonForm)
{
    CVelTimeEdit& edit = Time();
    EXPECT_EQ(edit.GetType(), CVelEdit::TypeTime);
    struct Case
    {
        const char* typed;
        int duration;
        HoursMinutes read;
        const char* shownAfterLeaving;
    };
    const Case cases[] = {
        {"830", 0, {8, 30}, "8:30"},     {"123", 0, {12, 3}, "12:03"},   {"0830", 0, {8, 30}, "8:30"},
        {"8.15", 0, {8, 15}, "8:15"},    {"8/15", 0, {8, 15}, "8:15"},   {"8,15", 0, {8, 15}, "8:15"},
        {"8:15", 0, {8, 15}, "8:15"},    {"8", 0, {8, 0}, "8:00"},       {"1234", 0, {12, 34}, "12:34"},
        {"7:5", 0, {7, 5}, "7:05"},      {"23:59", 0, {23, 59}, "23:59"}, {"100", 1, {100, 0}, "100:00"},
        {"1:30", 1, {1, 30}, "1:30"},    {"0:90", 1, {0, 90}, "1:30"},   {"12345", 1, {12345, 0}, "12345:00"},
    };
    for (const Case& c : cases) {
        edit.SetMode(c.duration);
        edit.SetMask("XXXXX");
        Enter(edit, c.typed);
        EXPECT_EQ(ValueOf(edit), c.read) << c.typed;
        LeaveInDialog();
        EXPECT_EQ(Shown(edit), c.shownAfterLeaving) << c.typed;
    }
    edit.SetMode(0);
    // Letters and other signs do not go in.
    m_boxes.Clear();
    Enter(edit, "8a+h");
    EXPECT_EQ(Shown(edit), "8");
    EXPECT_EQ(m_boxes.Beeps().size(), 3u);
}

TEST_F(FormEditTest, TimeOfDayOutsideTheDayIsCorrectedAndTwentyFourStays)
{
    CVelTimeEdit& edit = Time();
    struct Case
    {
        const char* typed;
        const char* shown;
        bool message;
    };
    const Case cases[] = {
        {"25:00", "23:59", true},  // no time of day, never folded into the next day
        {"24:01", "23:59", true},
        {"24:00", "24:00", false},  // the end of a working day
        {"23:59", "23:59", false},
        {"0:00", "0:00", false},
        {"8:75", "9:15", true},     // minutes beyond 59 are carried, and said so
        {"-1:00", "0:00", true},
    };
    for (const Case& c : cases) {
        m_boxes.Clear();
        Enter(edit, c.typed);
        LeaveInDialog();
        EXPECT_EQ(Shown(edit), c.shown) << c.typed;
        ASSERT_EQ(m_boxes.Count(), c.message ? 1u : 0u) << c.typed;
        if (c.message) {
            EXPECT_EQ(m_boxes.Last().text, kInvalidTime);
        }
    }

    // A range that ends before midnight does not take 24:00.
    VX_TIME from{};
    VX_TIME to{};
    from.bStunde = 6;
    to.bStunde = 22;
    EXPECT_EQ(edit.SetRange(from, to), 1);
    m_boxes.Clear();
    Enter(edit, "24:00");
    LeaveInDialog();
    EXPECT_EQ(Shown(edit), "22:00");
    EXPECT_EQ(m_boxes.Count(), 1u);
    Enter(edit, "5");
    LeaveDialog();   // corrected, but no message for another application
    EXPECT_EQ(Shown(edit), "6:00");
    EXPECT_EQ(m_boxes.Count(), 1u);

    // A reversed range keeps the minimum as its only time.
    EXPECT_EQ(edit.SetRange(to, from), 0);
    short hours = 7;
    short minutes = 0;
    EXPECT_EQ(edit.Validate(&hours, &minutes), 0);
    EXPECT_EQ(HoursMinutes({hours, minutes}), HoursMinutes({22, 0}));
}

TEST_F(FormEditTest, TimeArrowsStepHoursOrMinutesByTheCaret)
{
    CVelTimeEdit& edit = Time();
    edit.SetValue(8, 30);
    edit.SetFocus();
    sim::KeyPress(VK_HOME);
    sim::KeyPress(VK_UP);
    EXPECT_EQ(Shown(edit), "9:30");
    EXPECT_EQ(edit.GetCaret(), 0);
    sim::KeyPress(VK_END);
    sim::KeyPress(VK_UP);
    EXPECT_EQ(Shown(edit), "9:31");

    edit.SetValue(9, 59);
    sim::KeyPress(VK_END);
    sim::KeyPress(VK_UP);
    EXPECT_EQ(Shown(edit), "10:00");
    EXPECT_EQ(edit.GetCaret(), 5);

    // Past the end of the range, or in an empty field: a beep, nothing else.
    edit.SetValue(23, 30);
    sim::KeyPress(VK_HOME);
    m_boxes.Clear();
    m_dialog.m_notifications.clear();
    sim::KeyPress(VK_UP);
    EXPECT_EQ(Shown(edit), "23:30");
    sim::KeyPress(VK_DELETE, sim::Control);
    m_dialog.m_notifications.clear();
    sim::KeyPress(VK_DOWN);
    EXPECT_EQ(m_boxes.Beeps().size(), 2u);
    EXPECT_EQ(m_dialog.Count(EN_CHANGE), 0);
}

TEST_F(FormEditTest, TimeExtraInformationSwitchesDurationsAndNegatives)
{
    CVelTimeEdit& edit = Time();
    edit.SetWindowText("|+S+N");
    EXPECT_EQ(edit.GetMode(), 1);
    Enter(edit, "-2:15");
    EXPECT_EQ(ValueOf(edit), HoursMinutes({-2, 15}));
    LeaveInDialog();
    EXPECT_EQ(Shown(edit), "-2:15");
    Enter(edit, "-0:30");
    EXPECT_EQ(ValueOf(edit), HoursMinutes({0, -30}));
    LeaveInDialog();
    EXPECT_EQ(Shown(edit), "-0:30");
    EXPECT_EQ(m_boxes.Count(), 0u);

    // Negative durations forbidden again: corrected to the minimum.
    edit.SetWindowText("|-N");
    Enter(edit, "-2:15");
    LeaveInDialog();
    EXPECT_EQ(Shown(edit), "0:00");
    EXPECT_EQ(m_boxes.Count(), 1u);

    // +T caps the hours shown at 99; -S goes back to times of day.
    edit.SetWindowText("|+T");
    edit.SetValue(123, 5);
    EXPECT_EQ(Shown(edit), "99:05");
    edit.SetWindowText("|-T-S");
    EXPECT_EQ(edit.GetMode(), 0);
    EXPECT_EQ(edit.GetBehaviorMode() & CVelTimeEdit::BehaviorLongHours, 0u);

    // Duration bounds: minutes of 61 and more are replaced.
    edit.SetMode(1);
    EXPECT_EQ(edit.SetRange(0, 75, 10, 99), 1);
    short hours = 11;
    short minutes = 0;
    EXPECT_EQ(edit.Validate(&hours, &minutes), 0);
    EXPECT_EQ(HoursMinutes({hours, minutes}), HoursMinutes({10, 59}));
}

TEST_F(FormEditTest, TimeValueAsPackedTime)
{
    CVelTimeEdit& edit = Time();
    VX_TIME time{};
    time.bStunde = 7;
    time.bMinute = 45;
    time.bSekunde = 12;
    edit.SetValue(time);
    EXPECT_EQ(Shown(edit), "7:45");
    VX_TIME read{};
    read.ulZeit = 0xFFFFFFFFu;
    EXPECT_EQ(edit.GetValue(&read, 1), 1);
    EXPECT_EQ(read.ulZeit, 0x072D0000u);

    // A duration beyond what the bytes hold is not wrapped.
    edit.SetMode(1);
    edit.SetMask("XXXXXXX");
    edit.SetValue(300, 0);
    EXPECT_EQ(edit.GetValue(&read, 1), 0);
    EXPECT_EQ(read.bStunde, 255);
    EXPECT_EQ(read.bMinute, 59);
}
}
