#pragma once

// Date and time values: the packed records, the date class, day-number
// arithmetic and the German day and month names.
#include "date/VxDate.h"
#include "date/VxTime.h"
#include "date/DateFormat.h"
#include "date/DateArithmetic.h"
#include "date/CDate.h"
#include "date/DateNames.h"
