// The text form of cell values (vDataToString), reading typed text back into a
// cell (bStringToData), and filling a block of cells from tab-separated text.
#include "sheet/CVelSheet.h"

#include <cmath>
#include <cstdlib>

#include "platform/core/NumberText.h"
#include "sheet/VelSheetInternal.h"

namespace
{
// The text form of an amount never exceeds this many characters.
constexpr int kMaxDoubleText = 255;

// Numbers typed into date and time cells are short; a longer run of digits is
// refused before it could overflow.
constexpr long kMaxDatePart = 99999;

bool IsDigit(char ch)
{
    return ch >= '0' && ch <= '9';
}

double PowerOfTen(long exponent)
{
    static constexpr double kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                         1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                         1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    if (exponent <= 22)
        return kPowers[exponent];
    return std::pow(10.0, static_cast<double>(exponent));
}

// Splits text at `separator` into at most three numbers; -1 marks a part
// without digits. False for a fourth part or any other character.
bool SplitNumbers(const CString& text, char separator, long (&parts)[3])
{
    parts[0] = parts[1] = parts[2] = -1;
    int part = 0;
    for (int i = 0; i < text.GetLength(); ++i) {
        const char ch = text.GetString()[i];
        if (ch == separator) {
            if (++part > 2)
                return false;
        } else if (IsDigit(ch)) {
            const long digit = ch - '0';
            parts[part] = (parts[part] < 0 ? 0 : parts[part]) * 10 + digit;
            if (parts[part] > kMaxDatePart)
                return false;
        } else {
            return false;
        }
    }
    return true;
}
}

// ---- Text form ---------------------------------------------------------------------

void CVelSheet::vFormatDouble(double value, int decimals, CString& text) const
{
    // 1. Fixed point with the cell's decimals (with a point, whatever the
    //    process locale says).
    if (decimals < 0 || decimals > 9)
        decimals = decimals < 0 ? 0 : 9;
    text = vx::FormatFixed(value, decimals).c_str();

    // 2. The decimal separator of the user's settings.
    int integerEnd = text.Find('.');
    if (integerEnd >= 0)
        text.SetAt(integerEnd, m_cDecimalSep);
    else
        integerEnd = text.GetLength();

    // 3. Thousands separators from right to left, up to the start or a sign.
    for (int i = integerEnd - 3; i > 0 && text.GetAt(i - 1) != '-'; i -= 3)
        text.Insert(i, m_cThousandSep);

    if (text.GetLength() > kMaxDoubleText)
        text.Truncate(kMaxDoubleText);
}

void CVelSheet::vFormatTime(std::uint32_t packed, CString& text) const
{
    VX_TIME time;
    time.ulZeit = packed;
    // Durations store negative hours and minutes in the same bytes.
    const int hours = static_cast<signed char>(time.bStunde);
    const int minutes = static_cast<signed char>(time.bMinute);
    const bool negative = hours < 0 || minutes < 0;
    text.Format("%s%02d%c%02d", negative ? "-" : "", std::abs(hours), m_cTimeSep, std::abs(minutes));
}

void CVelSheet::vDataToString(long index, CString& text)
{
    text.Empty();
    const VSS_CELLDATA* cell = pGetCellData(index);
    if (cell == nullptr || cell->bMissing)
        return;
    switch (cell->nType) {
    case VSS_TYPE_STRING:
        text = ReadString(*cell);
        break;
    case VSS_TYPE_LONG:
        text.Format("%d", cell->uValue.lValue);
        break;
    case VSS_TYPE_DOUBLE:
        vFormatDouble(cell->uValue.dValue, cell->nLen, text);
        break;
    case VSS_TYPE_DATE: {
        char buffer[32] = {};
        CDate(static_cast<long>(cell->uValue.ulDate)).String(buffer, sizeof(buffer), static_cast<short>(cell->nLen));
        text = buffer;
        text.Replace('.', m_cDateSep);
        break;
    }
    case VSS_TYPE_KTONR:
        if (cell->uValue.lValue > 0)
            text.Format("%d", cell->uValue.lValue);
        else if (cell->uValue.lValue < 0)
            text = m_strKtoText;
        break;
    case VSS_TYPE_LIST:
        text = ListText(cell->nLen, cell->uValue.lValue);
        break;
    case VSS_TYPE_CHECK:
        text = cell->uValue.nCheck == 0 ? m_strNein : cell->uValue.nCheck == 1 ? m_strJa : m_strUndef;
        break;
    case VSS_TYPE_TIME:
        vFormatTime(cell->uValue.ulTime, text);
        break;
    default:
        // Date-time cells and unknown kinds have no text.
        break;
    }
}

// ---- Text back into a cell --------------------------------------------------------

short CVelSheet::bStringToData(CString text, long col, long row)
{
    const VSS_CELLDATA* cell = pGetCellData(col, row);
    if (cell == nullptr)
        return 0;
    if (text.IsEmpty()) {
        vSetMissing(col, row);
        return 1;
    }
    switch (cell->nType) {
    case VSS_TYPE_STRING:
        vSetStringData(col, row, text);
        return 1;
    case VSS_TYPE_LONG:
        return bStringToLong(text, col, row);
    case VSS_TYPE_DOUBLE:
        return bStringToDouble(text, col, row);
    case VSS_TYPE_DATE:
        return bStringToDate(text, col, row);
    case VSS_TYPE_TIME:
        return bStringToTime(text, col, row);
    default:
        return 1;
    }
}

short CVelSheet::bStringToLong(const CString& text, long col, long row)
{
    bool negative = false;
    long long value = 0;
    for (int i = 0; i < text.GetLength(); ++i) {
        const char ch = text.GetString()[i];
        if (ch == '-') {
            negative = true;
        } else if (IsDigit(ch)) {
            value = value * 10 + (ch - '0');
            // The cell holds 32 bits; a longer number is refused, not wrapped.
            if (value > 2147483648LL)
                return 0;
        } else {
            return 0;
        }
    }
    if (negative)
        value = -value;
    if (value > 2147483647LL)
        return 0;
    vSetLongData(col, row, static_cast<long>(value));
    return 1;
}

short CVelSheet::bStringToDouble(const CString& text, long col, long row)
{
    bool negative = false;
    double digits = 0.0;
    const int length = text.GetLength();
    int separator = length - 1;
    for (int i = 0; i < length; ++i) {
        const char ch = text.GetString()[i];
        if (ch == '-')
            negative = true;
        else if (ch == m_cDecimalSep)
            separator = i;
        else if (IsDigit(ch))
            digits = digits * 10.0 + (ch - '0');
        else
            return 0;  // the thousands separator included
    }
    // One division by the power of ten keeps the value as exact as the digits.
    double value = digits / PowerOfTen(length - separator - 1);
    if (negative)
        value = -value;
    if (!std::isfinite(value))
        return 0;
    vSetDoubleData(col, row, value);
    return 1;
}

short CVelSheet::bStringToDate(const CString& text, long col, long row)
{
    long parts[3];
    if (!SplitNumbers(text, m_cDateSep, parts))
        return 0;
    const CDate today = CDate::AktDatum();
    const long day = parts[0] < 0 ? today.m_bTag : parts[0];
    const long month = parts[1] < 0 ? today.m_bMonat : parts[1];
    long year = parts[2] < 0 ? today.m_uiJahr : parts[2];
    if (parts[2] >= 0 && year < 100)
        year += (today.m_uiJahr / 100) * 100;
    if (day < 1 || day > 31 || month < 1 || month > 12)
        return 0;
    // A day the month does not have (31.2.) is refused rather than stored as
    // a date that does not exist.
    const CDate date(static_cast<short>(day), static_cast<short>(month), static_cast<short>(year));
    if (!date.IstGueltig())
        return 0;
    vSetCDateData(col, row, date);
    return 1;
}

short CVelSheet::bStringToTime(const CString& text, long col, long row)
{
    long parts[3];
    if (!SplitNumbers(text, m_cTimeSep, parts))
        return 0;
    const long hours = parts[0] < 0 ? 0 : parts[0];
    const long minutes = parts[1] < 0 ? 0 : parts[1];
    const long seconds = parts[2] < 0 ? 0 : parts[2];
    if (hours >= 24 || minutes >= 60 || seconds >= 60)
        return 0;
    VX_TIME time;
    time.bStunde = static_cast<unsigned char>(hours);
    time.bMinute = static_cast<unsigned char>(minutes);
    time.bSekunde = static_cast<unsigned char>(seconds);
    time.bReserve = 0xFF;  // marks a typed time; comparisons look past it
    vSetTimeData(col, row, time);
    return 1;
}

// ---- Block fill ----------------------------------------------------------------------

void CVelSheet::vClipIn(long col1, long row1, long col2, long row2, CString text)
{
    // The block is checked as a whole so that a bad corner changes nothing.
    const bool colsBad = col1 <= col2 && (col1 < 0 || col2 > m_lMaxCol);
    const bool rowsBad = row1 <= row2 && (row1 < 0 || (!m_bCallbackMode && row2 > m_lMaxRow));
    if (colsBad || rowsBad)
        AfxThrowInvalidArgException();
    const int length = text.GetLength();
    const char* chars = text.GetString();
    int position = 0;
    for (long r = row1; r <= row2; ++r) {
        for (long c = col1; c <= col2; ++c) {
            if (position >= length)
                return;
            // A field ends at a tab, a line end (CR, LF or CR LF) or the end.
            int end = position;
            while (end < length && chars[end] != '\t' && chars[end] != '\r' && chars[end] != '\n')
                ++end;
            vSetStringData(c, r, CString(chars + position, end - position));
            position = end;
            if (position < length) {
                if (chars[position] == '\r' && position + 1 < length && chars[position + 1] == '\n')
                    ++position;
                ++position;
            }
        }
    }
}
