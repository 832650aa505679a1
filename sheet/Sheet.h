#pragma once

// The data grid and the records it exchanges with callers.
#include "sheet/CVelSheetBlock.h"
#include "sheet/CVelSheetHandleTable.h"
#include "sheet/CVelSheetMemory.h"
#include "sheet/VelSheetColMap.h"
#include "sheet/VssCellData.h"
#include "sheet/VssColRowData.h"
#include "sheet/VssHandle.h"
#include "sheet/VssLabelItem.h"
#include "sheet/CVelSheet.h"
#include "sheet/CVelSheetFilterLanguage.h"
#include "sheet/CVelSheetFilterState.h"
#include "sheet/CVelSheetXmlWriter.h"
#include "sheet/ListCtrlToXML.h"
#include "sheet/ExcelWrappers.h"
#include "sheet/ListCtrlToExcel.h"
