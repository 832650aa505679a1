/*
 * Copies a list control's columns and item texts into an XML document through CVelSheetXmlWriter.
 * Columns reads the columns once, and that list drives two elements: Fields, with one field per
 * column named Col1, Col2 and so on, and Rows, with one Row per item whose cells carry the same
 * names. LookOf supplies the font and colours for the description. The document is built on its
 * own and copied to the caller only after the last row.
 */
#include "sheet/ListCtrlToXML.h"

#include <vector>

#include "platform/gfx/Gdi.h"
#include "platform/ui/CListCtrl.h"
#include "sheet/CVelSheetXmlWriter.h"

namespace
{
struct ListColumn
{
    CString title;
    int width = 0;
    unsigned alignment = 1;   // 1 left, 2 centred, 3 right
    int subItem = 0;          // the item text the column shows
};

std::vector<ListColumn> Columns(const CListCtrl& list)
{
    std::vector<ListColumn> columns;
    char title[256];
    LVCOLUMN column{};
    column.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_FMT | LVCF_SUBITEM;
    column.pszText = title;
    column.cchTextMax = sizeof title;
    for (int index = 0; list.GetColumn(index, &column); ++index) {
        const int justify = column.fmt & LVCFMT_JUSTIFYMASK;
        // Right justification gives 3, centre gives 2, and anything else gives 1.
        columns.push_back({title, column.cx, justify == LVCFMT_RIGHT ? 3u : (justify == LVCFMT_CENTER ? 2u : 1u),
                           column.iSubItem});
        // Cleared so a column with no text does not repeat the previous title.
        title[0] = '\0';
    }
    return columns;
}

CVelSheetXmlWriter::Look LookOf(const CListCtrl& list, HFONT font)
{
    CVelSheetXmlWriter::Look look;
    LOGFONTA logical{};
    if (GetObjectA(font != nullptr ? static_cast<HGDIOBJ>(font) : GetStockObject(DEFAULT_GUI_FONT), sizeof logical,
                   &logical) != 0) {
        look.fontName = logical.lfFaceName;
        // The magnitude of lfHeight is taken whether it is negative or positive, so -13 gives 13.
        look.fontSize = logical.lfHeight < 0 ? -logical.lfHeight : logical.lfHeight;
    }
    look.back[0] = look.back[1] = list.GetBkColor();
    look.text[0] = look.text[1] = list.GetTextColor();
    return look;
}
}

short ListCtrlToXML(CListCtrl* list, const char* title, IXMLDOMDocument* document)
{
    if (list == nullptr || list->GetSafeHwnd() == nullptr || document == nullptr)
        return 1;
    CXmlDocument built;
    CXmlElement root = CVelSheetXmlWriter::CreateSkeleton(built, title, CString());
    if (root.IsNull())
        return 1;
    // A control without a set font answers null, and LookOf then uses the stock GUI font.
    const HFONT font = reinterpret_cast<HFONT>(list->SendMessage(WM_GETFONT));
    CVelSheetXmlWriter::AppendDescription(root, title, LookOf(*list, font));

    const std::vector<ListColumn> columns = Columns(*list);
    std::vector<CString> names;
    CXmlElement fields = root.appendElement("Fields");
    // Widths go out in characters: 120 pixels at an average of 6 give 20.
    const double charWidth = CVelSheetXmlWriter::AverageCharWidth(font);
    for (std::size_t i = 0; i < columns.size(); ++i) {
        CString name;
        name.Format("Col%ld", static_cast<long>(i + 1));
        names.push_back(name);
        CVelSheetXmlWriter::AppendExportField(fields, name, columns[i].title, "string", columns[i].width / charWidth,
                                              CVelSheetXmlWriter::AlignName(columns[i].alignment));
    }
    CXmlElement rows = root.appendElement("Rows");
    for (int item = 0; item < list->GetItemCount(); ++item) {
        CXmlElement row = rows.appendElement("Row");
        for (std::size_t i = 0; i < columns.size(); ++i)
            CVelSheetXmlWriter::AppendTyped(row, names[i], list->GetItemText(item, columns[i].subItem), "string");
    }
    *document = built;
    return 0;
}
