#include "date/CDate.h"

#include <cstdio>
#include <ctime>
#include <string_view>

#include "date/CivilCalendar.h"
#include "date/DateArithmetic.h"
#include "date/DateNames.h"
#include "frame/NumberFormatAndChecks.h"
#include "platform/core/COleDateTime.h"
#include "platform/sys/HostClock.h"

unsigned char CDate::s_bAktTag = 0;
unsigned char CDate::s_bAktMonat = 0;
unsigned short CDate::s_uiAktJahr = 0;

namespace
{
void ReportAssertion(const char* expression, int line)
{
    AssertWin(FALSE, expression, __FILE__, line);
}

// A number as atoi reads it (blanks, a sign, the digits up to the first other
// character; no digits give 0), but without its overflow: long digit runs stop
// growing far beyond any date field, so they stay out of range.
long ParseLeadingNumber(std::string_view text)
{
    std::size_t pos = 0;
    while (pos < text.size() &&
           (text[pos] == ' ' || (text[pos] >= '\t' && text[pos] <= '\r')))
        ++pos;
    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-'))
        negative = text[pos++] == '-';
    long value = 0;
    for (; pos < text.size() && text[pos] >= '0' && text[pos] <= '9'; ++pos) {
        if (value < 10'000'000)
            value = value * 10 + (text[pos] - '0');
    }
    return negative ? -value : value;
}

// Day and month fields take 0..255. A number outside that becomes 0 instead of
// wrapping round, so that "257.1.2025" can never read as 1 January.
unsigned char ByteField(long value)
{
    return value >= 0 && value <= 0xFF ? static_cast<unsigned char>(value) : 0;
}

long ExpandYear(long year, unsigned short jahrGrenze, unsigned short hoechstesJahr)
{
    if (year < 0)
        return year;
    if (year <= jahrGrenze)
        return year + 2000 <= hoechstesJahr ? year + 2000 : year + 1900;
    if (year < 100)
        return year + 1900;
    return year;
}

// The parts of "a<sep>b<sep>c": each separator needs a character before and
// after it within its part of the text.
bool SplitDateText(std::string_view text, char separator, std::string_view parts[3])
{
    const std::size_t first = text.find(separator);
    if (first == std::string_view::npos || first == 0 || first + 1 >= text.size())
        return false;
    const std::string_view rest = text.substr(first + 1);
    const std::size_t second = rest.find(separator);
    if (second == std::string_view::npos || second == 0 || second + 1 >= rest.size())
        return false;
    parts[0] = text.substr(0, first);
    parts[1] = rest.substr(0, second);
    parts[2] = rest.substr(second + 1);
    return true;
}
}

CDate::CDate(short tag, short monat, short jahr)
    : m_bTag(static_cast<unsigned char>(tag)),
      m_bMonat(static_cast<unsigned char>(monat)),
      m_uiJahr(static_cast<unsigned short>(jahr))
{
}

CDate::CDate(long packed)
{
    const std::uint32_t value = Packed(packed);
    m_bTag = static_cast<unsigned char>(value);
    m_bMonat = static_cast<unsigned char>(value >> 8);
    m_uiJahr = static_cast<unsigned short>(value >> 16);
}

CDate::CDate(VX_DATE date)
{
    Assign(date);
}

CDate::CDate(const COleDateTime& value)
{
    if (value.GetStatus() != COleDateTime::valid || value.m_dt == 0.0)
        return;
    const int year = value.GetYear();
    const int month = value.GetMonth();
    const int day = value.GetDay();
    if (year >= 0 && year <= 0xFFFF && month >= 0 && month <= 0xFF && day >= 0 && day <= 0xFF)
        Assign(VX_DATE{static_cast<unsigned char>(day), static_cast<unsigned char>(month),
                       static_cast<unsigned short>(year)});
}

CDate& CDate::operator=(const COleDateTime& value)
{
    const int year = value.GetYear();
    const int month = value.GetMonth();
    const int day = value.GetDay();
    const CDate candidate(static_cast<short>(day), static_cast<short>(month), static_cast<short>(year));
    // The fields keep only their low bits; a year or day the OLE type reports as
    // an error must not wrap round into a valid date.
    const bool fits = year >= 0 && year <= 0xFFFF && month >= 0 && month <= 0xFF && day >= 0 && day <= 0xFF;
    *this = fits && candidate.IstGueltig() ? candidate : CDate(1, 1, 1800);
    return *this;
}

CDate::operator COleDateTime() const
{
    COleDateTime result;
    if (m_uiJahr == 0) {
        result.m_dt = 0.0;
        result.SetStatus(COleDateTime::valid);
        return result;
    }
    result.SetDateTime(m_uiJahr, m_bMonat, m_bTag, 0, 0, 0);
    return result;
}

CDate::operator VX_DATE() const
{
    return VX_DATE{m_bTag, m_bMonat, m_uiJahr};
}

CDate::operator VX_DATE*() const
{
    // VX_DATE may alias any object, and CDate has its layout (see the header).
    return reinterpret_cast<VX_DATE*>(const_cast<CDate*>(this));
}

CDate& CDate::operator++()
{
    Add(1);
    return *this;
}

CDate& CDate::operator++(int)
{
    Add(1);
    return *this;
}

CDate& CDate::operator--()
{
    Add(-1);
    return *this;
}

CDate& CDate::operator--(int)
{
    Add(-1);
    return *this;
}

CDate& CDate::operator+=(short tage)
{
    Add(tage);
    return *this;
}

CDate& CDate::operator-=(short tage)
{
    // Negated in int: -(-32768) does not fit a short.
    if (tage != 0)
        Assign(::TageZuDatum(DatumZuTagen() - static_cast<long>(tage)));
    return *this;
}

long CDate::operator-(CDate other) const
{
    return DiffDatum(*this, other);
}

void CDate::Add(short tage)
{
    if (tage != 0)
        Assign(::TageZuDatum(DatumZuTagen() + tage));
}

void CDate::AddJahr(short jahre)
{
    if (jahre == 0)
        return;
    // Kept inside the 16-bit field: a year pushed below 0 or past 65535 must not
    // wrap round into the valid range.
    const long year = static_cast<long>(m_uiJahr) + jahre;
    m_uiJahr = static_cast<unsigned short>(year < 0 ? 0 : year > 0xFFFF ? 0xFFFF : year);
    StepBackToValidDay();
}

void CDate::AddMonat(short monate)
{
    if (monate == 0)
        return;
    // In int rather than 16 bits: a large step must not overflow and turn round.
    const long month = static_cast<long>(m_bMonat) + monate;
    long year = m_uiJahr;
    if (month > 12) {
        const long remainder = month % 12;
        year += remainder == 0 ? month / 12 - 1 : month / 12;
        m_bMonat = static_cast<unsigned char>(remainder == 0 ? 12 : remainder);
    } else if (month < 1) {
        const long years = -month / 12 + 1;
        m_bMonat = static_cast<unsigned char>(month + 12 * years);
        year -= years;
    } else {
        m_bMonat = static_cast<unsigned char>(month);
    }
    m_uiJahr = static_cast<unsigned short>(year < 0 ? 0 : year > 0xFFFF ? 0xFFFF : year);
    if (!((m_bMonat <= 12) && (m_bMonat >= 1)))
        ReportAssertion("(m_bMonat <= 12) && (m_bMonat >= 1)", __LINE__);
    StepBackToValidDay();
}

void CDate::StepBackToValidDay()
{
    for (int step = 0; step < 10 && !IstGueltig(); ++step)
        --m_bTag;
    if (IstGueltig())
        return;
    --m_bTag;
    ReportAssertion("0", __LINE__);
}

CDate CDate::AktDatum()
{
    if (s_bAktTag != 0 && s_bAktMonat != 0 && s_uiAktJahr != 0)
        return CDate(s_bAktTag, s_bAktMonat, s_uiAktJahr);

    const std::int64_t milliseconds = vx::HostClock::UnixMilliseconds();
    // Whole seconds, rounded down also before 1970.
    const std::time_t seconds = static_cast<std::time_t>(
        milliseconds >= 0 ? milliseconds / 1000 : -((-milliseconds + 999) / 1000));
    std::tm local{};
    const std::tm* pTag = localtime_r(&seconds, &local);
    // A year the date cannot hold counts as a clock that could not be read.
    if (pTag != nullptr && (pTag->tm_year < -1900 || pTag->tm_year > 0xFFFF - 1900))
        pTag = nullptr;
    if (pTag == nullptr) {
        ReportAssertion("pTag != NULL", __LINE__);
        return CDate(1, 1, 1994);
    }
    return CDate(static_cast<short>(pTag->tm_mday), static_cast<short>(pTag->tm_mon + 1),
                 static_cast<short>(pTag->tm_year + 1900));
}

void CDate::SetAktDatum(CDate date)
{
    s_bAktTag = date.m_bTag;
    s_bAktMonat = date.m_bMonat;
    s_uiAktJahr = date.m_uiJahr;
}

long CDate::DatumZuTagen() const
{
    return vx::civil::DayNumberOf(*this);
}

void CDate::TageZuDatum(long dayNumber)
{
    Assign(::TageZuDatum(dayNumber));
}

int CDate::DiffMonate(CDate other) const
{
    return (static_cast<int>(m_uiJahr) - other.m_uiJahr) * 12 + m_bMonat - other.m_bMonat;
}

int CDate::IstGueltig() const
{
    return m_uiJahr >= vx::civil::kFirstYear && m_uiJahr <= vx::civil::kLastValidYear && m_bMonat >= 1 &&
           m_bMonat <= 12 && m_bTag >= 1 && m_bTag <= vx::civil::DaysInMonth(m_uiJahr, m_bMonat);
}

int CDate::IstSchaltjahr() const
{
    return ::IstSchaltjahr(m_uiJahr);
}

unsigned char CDate::TageProMonat() const
{
    return ::TageProMonat(m_uiJahr, m_bMonat);
}

int CDate::Jahrestag() const
{
    return IstGueltig() ? vx::civil::DayOfYear(m_uiJahr, m_bMonat, m_bTag) : 0;
}

short CDate::Wochentag() const
{
    return static_cast<short>(vx::civil::WeekdayOfDayNumber(vx::civil::DayNumberOf(*this)));
}

short CDate::Kalenderwoche() const
{
    // An invalid date has no week; the steps for a real one would make up a
    // number from its year alone.
    if (!IstGueltig())
        return 0;
    return static_cast<short>(vx::civil::IsoWeek(m_uiJahr, vx::civil::DayOfYear(m_uiJahr, m_bMonat, m_bTag)));
}

void CDate::String(char* buffer, short flags) const
{
    // The longest valid date ("30. September 2025") takes 18 characters and the
    // NUL; an invalid one is cut there rather than run past the caller's buffer.
    String(buffer, 19, flags);
}

void CDate::String(char* buffer, std::size_t size, short flags) const
{
    if (buffer == nullptr || size == 0)
        return;
    const bool fullYear = (flags & 4) != 0;
    const int year = fullYear ? m_uiJahr : m_uiJahr % 100;
    if (flags & 3) {
        const CString name = GetNameOfMonth(m_bMonat, (flags & 2) ? 1 : 0, 0);
        std::snprintf(buffer, size, fullYear ? "%02d. %s %04d" : "%02d. %s %02d", m_bTag, name.GetString(),
                      year);
    } else {
        std::snprintf(buffer, size, fullYear ? "%02d.%02d.%04d" : "%02d.%02d.%02d", m_bTag, m_bMonat, year);
    }
}

CString CDate::DateDMYToString(tagDATEFORMAT* format) const
{
    if (format == nullptr)
        return CString();
    int first = m_bTag;
    int second = m_bMonat;
    int third = m_uiJahr;
    if (format->nOrder == DATEFORMAT_MDY) {
        first = m_bMonat;
        second = m_bTag;
    } else if (format->nOrder == DATEFORMAT_YMD) {
        first = m_uiJahr;
        third = m_bTag;
    }
    char text[256];
    const char separator = format->cSeparator;
    std::snprintf(text, sizeof text, "%d%c%d%c%d", first, separator, second, separator, third);
    return CString(text);
}

int CDate::DateFromString(CString text, tagDATEFORMAT* format, unsigned short jahrGrenze,
                          unsigned short hoechstesJahr)
{
    if (format == nullptr)
        return 0;
    std::string_view parts[3];
    if (!SplitDateText(text.View(), format->cSeparator, parts))
        return 0;

    long day = 0;
    long month = 0;
    long year = 0;
    switch (format->nOrder) {
    case DATEFORMAT_DMY:
        day = ParseLeadingNumber(parts[0]);
        month = ParseLeadingNumber(parts[1]);
        year = ParseLeadingNumber(parts[2]);
        break;
    case DATEFORMAT_MDY:
        month = ParseLeadingNumber(parts[0]);
        day = ParseLeadingNumber(parts[1]);
        year = ParseLeadingNumber(parts[2]);
        break;
    case DATEFORMAT_YMD:
        year = ParseLeadingNumber(parts[0]);
        month = ParseLeadingNumber(parts[1]);
        day = ParseLeadingNumber(parts[2]);
        break;
    default:
        return IstGueltig();
    }
    if (format->bFullYear == 0)
        year = ExpandYear(year, jahrGrenze, hoechstesJahr);

    m_bTag = ByteField(day);
    m_bMonat = ByteField(month);
    // A negative year, or one past the 16-bit field, is no year at all.
    m_uiJahr = year >= 0 && year <= 0xFFFF ? static_cast<unsigned short>(year) : 0;
    return IstGueltig();
}

void CDate::Assign(VX_DATE date)
{
    m_bTag = date.m_bTag;
    m_bMonat = date.m_bMonat;
    m_uiJahr = date.m_uiJahr;
}
