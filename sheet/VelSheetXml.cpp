// The export document: the shown columns and rows of the grid with their
// titles, types, widths and alignments, for the application to save or to
// transform with a stylesheet. Also the text of a cell in both documents.
#include "sheet/CVelSheet.h"

#include <algorithm>
#include <cstdlib>

#include "platform/core/AfxExceptions.h"
#include "platform/core/NumberText.h"
#include "platform/gfx/SysColors.h"
#include "sheet/CVelSheetXmlWriter.h"
#include "sheet/VelSheetInternal.h"

namespace
{
CString ColumnName(long col)
{
    // The same name is used for a column's field in SetXMLCols and for its values in SetXMLRows,
    // which ties the two together.
    return "Col" + VelSheetDecimal(col);
}

// "YYYY-MM-DDThh:mm:ss", the form of date-time values in the documents.
void AppendXmlDateTime(CString& text, long year, long month, long day, long hour, long minute, long second)
{
    // The year is padded to four digits and each later part to two, each after its fixed
    // separator.
    VelSheetAppendPadded(text, year, 4);
    for (const auto& [separator, value] : {std::pair{'-', month}, {'-', day}, {'T', hour}, {':', minute}, {':', second}}) {
        text += separator;
        VelSheetAppendPadded(text, value, 2);
    }
}
}

void CVelSheet::VelSheetToXMLType(int kind, CString& type)
{
    switch (kind) {
    case VSS_TYPE_LONG:
    // Account numbers export as integers, and dates and date-times both as datetime. Every other
    // kind, including time, check and list cells, exports as string.
    case VSS_TYPE_KTONR: type = "i4"; break;
    case VSS_TYPE_DOUBLE: type = "r8"; break;
    case VSS_TYPE_DATETIME:
    case VSS_TYPE_DATE: type = "datetime"; break;
    default: type = "string"; break;
    }
}

// ---- Cells ------------------------------------------------------------------------------

long CVelSheet::lFirstDataRow() const
{
    // The row just below the frozen rows, kept between 1 and the last row. For example, 2 frozen
    // rows and 10 rows give 3, and 5 frozen rows with 3 rows give 3.
    return std::min(m_lFrozenRows + 1, std::max(m_lMaxRow, 1L));
}

BOOL CVelSheet::bHasXmlWidth(long col) const
{
    const VSS_COLDATA& record = m_colData[static_cast<std::size_t>(col)];
    // A tenths width of -1 means the pixel width applies. This matches how SetXMLCols derives the
    // exported width.
    return record.nWidthTenths == -1 ? record.nWidthPixels > 0 : record.nWidthTenths > 0;
}

BOOL CVelSheet::bIsXmlColumn(long col) const
{
    // SetXMLCols and SetXMLRows both use this test, so each exported field has a value in every
    // exported row.
    return !m_colData[static_cast<std::size_t>(col)].bHidden && bHasXmlWidth(col);
}

void CVelSheet::vCellXmlText(long col, long row, CString& text, CString& type)
{
    text.Empty();
    const VSS_CELLDATA* cell = pGetCellData(col, row);
    // Without a cell the value is an empty string. A missing cell keeps its column's type but has
    // empty text.
    if (cell == nullptr) {
        type = "string";
        return;
    }
    VelSheetToXMLType(cell->nType, type);
    if (cell->bMissing)
        return;
    switch (cell->nType) {
    case VSS_TYPE_STRING:
        text = ReadString(*cell);
        break;
    case VSS_TYPE_LONG:
        text = VelSheetDecimal(cell->uValue.lValue);
        break;
    case VSS_TYPE_KTONR:
        // Only -1 becomes the marker text, and its type changes to string. Other values export as
        // numbers.
        if (cell->uValue.lValue == -1) {
            text = "<div>";
            type = "string";
        } else {
            text = VelSheetDecimal(cell->uValue.lValue);
        }
        break;
    case VSS_TYPE_DOUBLE:
        // Always two decimals with a point, whatever the cell's decimals or the user's separators.
        text = CString(vx::FormatFixed(cell->uValue.dValue, 2).c_str());
        break;
    case VSS_TYPE_CHECK:
        // Only state 1 is marked. Unchecked and any other state give empty text.
        if (cell->uValue.nCheck == 1)
            text = "X";
        break;
    case VSS_TYPE_DATE: {
        const CDate date(static_cast<long>(cell->uValue.ulDate));
        AppendXmlDateTime(text, date.m_uiJahr, date.m_bMonat, date.m_bTag, 0, 0, 0);
        break;
    }
    case VSS_TYPE_DATETIME: {
        const CTime time(cell->uValue.llTime);
        AppendXmlDateTime(text, time.GetYear(), time.GetMonth(), time.GetDay(), time.GetHour(), time.GetMinute(),
                           time.GetSecond());
        break;
    }
    case VSS_TYPE_TIME: {
        VX_TIME time;
        time.ulZeit = cell->uValue.ulTime;
        const int hours = static_cast<signed char>(time.bStunde);
        const int minutes = static_cast<signed char>(time.bMinute);
        if (hours < 0 || minutes < 0)
            text += '-';
        VelSheetAppendPadded(text, std::abs(hours), 2);
        text += ':';
        VelSheetAppendPadded(text, std::abs(minutes), 2);
        break;
    }
    case VSS_TYPE_LIST:
        try {
            text = ListText(cell->nLen, cell->uValue.lValue);
        } catch (CException* e) {
            e->Delete();   // a list without items shows nothing
        }
        break;
    default:
        break;
    }
}

// ---- The export document -------------------------------------------------------------------

short CVelSheet::ExportToXML(const char* title)
{
    if (m_bCallbackMode)
        return 1;
    // A document is adopted only after its skeleton is built, so on failure any earlier document
    // stays.
    if (InitXML(title) != 0)
        return 1;
    return SetXMLRows();
}

short CVelSheet::InitXML(const char* title)
{
    auto document = std::make_unique<CXmlDocument>();
    CXmlElement root = CVelSheetXmlWriter::CreateSkeleton(*document, title, m_strXmlStyleSheet);
    if (root.IsNull())
        return 1;
    m_pXmlDoc = std::move(document);
    m_xmlRoot = root;

    // The row colours of the first two data rows stand for the shading.
    CVelSheetXmlWriter::Look look;
    look.fontName = m_strXmlFontName;
    look.fontSize = m_lXmlFontSize;
    // Both shades start as the window colour. Only the data rows 1 and 2 that exist overwrite
    // them, read from column 1.
    look.back[0] = look.back[1] = GetSysColor(COLOR_WINDOW);
    for (long i = 0; i < 2 && m_lMaxCol >= 1 && i + 1 <= m_lMaxRow; ++i)
        vGetColor(1, i + 1, &look.back[i], &look.text[i]);
    // The rows count as hatched when the first two data rows differ in background or text colour.
    look.hatched = look.back[0] != look.back[1] || look.text[0] != look.text[1];
    CVelSheetXmlWriter::AppendDescription(m_xmlRoot, title, look);
    return SetXMLCols();
}

short CVelSheet::SetXMLCols()
{
    if (!m_pXmlDoc || m_xmlRoot.IsNull())
        AfxThrowOleException(E_POINTER);
    CXmlElement fields = m_xmlRoot.appendElement("Fields");
    const long typeRow = lFirstDataRow();
    const double charWidth = CVelSheetXmlWriter::AverageCharWidth(m_hDefaultFont);
    for (long col = 1; col <= m_lMaxCol; ++col) {
        if (!bIsXmlColumn(col))
            continue;
        CString title;
        // The title comes from row 0, while type and alignment come from the first data row's
        // format.
        bGetCellText(col, 0, title);
        VSS_CELLFORMAT format;
        vGetFormat(col, typeRow, &format);
        CString type;
        VelSheetToXMLType(format.nType, type);
        // Widths in characters of the grid's font.
        const VSS_COLDATA& record = GetColData(col);
        // For example, a pixel width of 70 with an average character width of 7 gives 10
        // characters.
        const double width = record.nWidthTenths >= 0 ? record.nWidthTenths / 10.0 : record.nWidthPixels / charWidth;
        CVelSheetXmlWriter::AppendExportField(fields, ColumnName(col), title, type, width,
                                              CVelSheetXmlWriter::AlignName(format.nAlign));
    }
    return 0;
}

short CVelSheet::SetXMLRows()
{
    if (!m_pXmlDoc || m_xmlRoot.IsNull())
        AfxThrowOleException(E_POINTER);
    if (m_bCallbackMode)
        return 1;
    std::vector<long> columns;
    std::vector<CString> names;
    for (long col = 1; col <= m_lMaxCol; ++col) {
        if (bIsXmlColumn(col)) {
            columns.push_back(col);
            names.push_back(ColumnName(col));
        }
    }
    CXmlElement rows = m_xmlRoot.appendElement("Rows");
    CString text;
    CString type;
    // Row 0, the titles, is not exported as a row, and hidden rows are skipped. `text` and `type`
    // are reused for each cell, since vCellXmlText resets both.
    for (long row = 1; row <= m_lMaxRow; ++row) {
        if (GetRowData(row).bHidden)
            continue;
        CXmlElement element = rows.appendElement("Row");
        for (std::size_t i = 0; i < columns.size(); ++i) {
            vCellXmlText(columns[i], row, text, type);
            CVelSheetXmlWriter::AppendTyped(element, names[i], text, type);
        }
    }
    return 0;
}

void CVelSheet::SetXMLFont(const char* name, long size)
{
    // Stored for the next InitXML, and not applied to a document already built.
    m_strXmlFontName = name;
    m_lXmlFontSize = size;
}

void CVelSheet::SetXMLStyleSheet(CString href)
{
    m_strXmlStyleSheet = href;
}

IXMLDOMDocument* CVelSheet::GetXMLDoc()
{
    // The sheet keeps ownership. The pointer is valid until ExitXML or the next successful InitXML
    // replaces the document.
    return m_pXmlDoc.get();
}

short CVelSheet::ExitXML()
{
    // The root element is released before the document that holds it.
    m_xmlRoot = CXmlElement();
    m_pXmlDoc.reset();
    return 0;
}
