/*
 * Helpers that make Google Test show a CDate as day.month.year, both when an assertion prints a
 * date value and in the failure message of IsDate.
 */
#pragma once

#include <gtest/gtest.h>

#include <ostream>

#include "date/CDate.h"

// Dates print as day.month.year in failure messages.
inline void PrintTo(const CDate& date, std::ostream* out)
{
    *out << int(date.m_bTag) << "." << int(date.m_bMonat) << "." << date.m_uiJahr;
}

inline ::testing::AssertionResult IsDate(const CDate& date, int day, int month, int year)
{
    if (date.m_bTag == day && date.m_bMonat == month && date.m_uiJahr == year)
        return ::testing::AssertionSuccess();
    ::testing::AssertionResult failure = ::testing::AssertionFailure();
    failure << int(date.m_bTag) << "." << int(date.m_bMonat) << "." << date.m_uiJahr << " instead of " << day
            << "." << month << "." << year;
    return failure;
}
