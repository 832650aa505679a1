#pragma once

#include <cstdint>

// One entry of the application's column map: the database field behind a grid
// column. Read by the filter.
struct VELSHEET_COLMAP
{
    const char* pszFieldName = nullptr;
    std::int32_t lReserved = 0;  // not read by the grid
};
