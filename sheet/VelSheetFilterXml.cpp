// The filter document: a full copy of the grid that the in-memory search
// selects from and reloads rows out of. Every data row keeps, besides its
// cells, its position (Index, with the row's user data) and its colours
// (TextColor, with the background), so that a found row comes back as it was.
#include "sheet/CVelSheet.h"

#include <new>

#include "platform/core/NumberText.h"
#include "sheet/CVelSheetXmlWriter.h"
#include "sheet/VelSheetInternal.h"

namespace
{
CString Number(long value)
{
    return VelSheetDecimal(value);
}

// The text of an amount has two decimals, that of a list cell is its item's
// text and that of a check cell "X" or nothing; where that does not tell the
// value, the exact value goes along (a check cell without value: "-"), so
// that a found row shows what it showed before.
CString ExactValue(const VSS_CELLDATA& cell)
{
    switch (cell.nType) {
    case VSS_TYPE_DOUBLE:
        return !cell.bMissing && cell.nLen > 2 ? CString(vx::FormatShortest(cell.uValue.dValue).c_str()) : CString();
    case VSS_TYPE_LIST:
        return !cell.bMissing ? Number(cell.uValue.lValue) : CString();
    case VSS_TYPE_CHECK:
        if (cell.bMissing)
            return "-";
        return cell.uValue.nCheck == 0 || cell.uValue.nCheck == 1 ? CString() : Number(cell.uValue.nCheck);
    default:
        return CString();
    }
}
}

void CVelSheet::CreateFilterXml(const char* title)
{
    if (InitFilterXML(title) != 0)
        return;
    if (!m_bCallbackMode)
        SetFilterXMLRows();
    vReadFilterFields();
}

short CVelSheet::InitFilterXML(const char* title)
{
    try {
        auto document = std::make_unique<CXmlDocument>();
        CXmlElement root = CVelSheetXmlWriter::CreateSkeleton(*document, title, CString());
        if (root.IsNull())
            return 1;
        // The pattern language of the search: typed comparisons of dates.
        document->setProperty("SelectionLanguage", "XSLPattern");
        m_pFilterXmlDoc = std::move(document);
        m_filterXmlRoot = root;
    } catch (const std::bad_alloc&) {
        return 1;
    }
    return SetFilterXMLCols();
}

short CVelSheet::SetFilterXMLCols()
{
    if (!m_pFilterXmlDoc || m_filterXmlRoot.IsNull())
        AfxThrowOleException(E_POINTER);
    CXmlElement fields = m_filterXmlRoot.appendElement("Fields");
    const long typeRow = lFirstDataRow();
    for (long col = 1; col <= m_lMaxCol; ++col) {
        if (!bIsXmlColumn(col))
            continue;
        CString title;
        bGetCellText(col, 0, title);
        VSS_CELLFORMAT format;
        vGetFormat(col, typeRow, &format);
        CXmlElement field = fields.appendElement("Field");
        field.setAttribute("Name", "Col" + Number(col));
        field.setAttribute("Title", title);
        field.setAttribute("VSS_FORMAT", Number(format.nType));
    }
    for (const char* extra : {kVelSheetIndexField, kVelSheetColourField}) {
        CXmlElement field = fields.appendElement("Field");
        field.setAttribute("Name", extra);
        field.setAttribute("Title", extra);
    }
    return 0;
}

short CVelSheet::SetFilterXMLRows()
{
    if (!m_pFilterXmlDoc || m_filterXmlRoot.IsNull())
        AfxThrowOleException(E_POINTER);
    std::vector<CString> names(static_cast<std::size_t>(m_lMaxCol) + 1);
    for (long col = 1; col <= m_lMaxCol; ++col)
        names[static_cast<std::size_t>(col)] = "Col" + Number(col);
    CXmlElement rows = m_filterXmlRoot.appendElement("Rows");
    for (long row = 1; row <= m_lMaxRow; ++row)
        vWriteFilterRow(rows, row, names);
    return 0;
}

void CVelSheet::vWriteFilterRow(CXmlElement& rows, long row, const std::vector<CString>& names)
{
    CXmlElement element = rows.appendElement("Row");
    CString text;
    CString type;
    for (long col = 1; col <= m_lMaxCol; ++col) {
        vCellXmlText(col, row, text, type);
        const CString& name = names[static_cast<std::size_t>(col)];
        const VSS_CELLDATA* cell = pGetCellData(col, row);
        const CString exact = cell != nullptr ? ExactValue(*cell) : CString();
        if (exact.IsEmpty())
            element.appendTextElement(name, text);
        else
            element.appendElement(name, text).setAttribute("Value", exact);
    }
    CXmlElement index = element.appendElement(kVelSheetIndexField, Number(row));
    const long userData = lGetRowUserData(row);
    if (userData != 0)
        index.setAttribute("UserData", Number(userData));
    COLORREF back = 0;
    COLORREF textColour = 0;
    if (m_lMaxCol >= 1)
        vGetColor(1, row, &back, &textColour);
    CXmlElement colour = element.appendElement(kVelSheetColourField, Number(static_cast<long>(textColour)));
    colour.setAttribute("BackColor", Number(static_cast<long>(back)));
}

void CVelSheet::vReadFilterFields()
{
    m_filter.fieldNames.RemoveAll();
    m_filter.fieldTitles.RemoveAll();
    m_filter.fieldFormats.RemoveAll();
    m_filter.cells.clear();
    if (!m_pFilterXmlDoc)
        return;
    const CXmlNodeList fields = m_pFilterXmlDoc->selectNodes("/Data/Fields/Field");
    for (long i = 0; i < fields.length(); ++i) {
        const CXmlElement field = fields.item(i);
        m_filter.fieldNames.Add(field.getAttribute("Name"));
        // The last two carry the row's position and colours, no column.
        if (i < fields.length() - 2) {
            m_filter.fieldTitles.Add(field.getAttribute("Title"));
            long format = 0;
            vx::ParseLong(field.getAttribute("VSS_FORMAT").View(), format);
            m_filter.fieldFormats.Add(static_cast<DWORD>(format));
        }
    }
    m_filter.cells.assign(static_cast<std::size_t>(m_filter.fieldTitles.GetSize()), VELSHEET_FILTERCELL());
}

IXMLDOMDocument* CVelSheet::GetFilterXMLDoc()
{
    return m_pFilterXmlDoc.get();
}
