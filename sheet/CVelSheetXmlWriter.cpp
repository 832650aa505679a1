/*
 * Builds the parts of the XML schema that the grid's documents and the list export share.
 * CreateSkeleton resets a document and returns its root "Data". The Description, typed elements
 * and export Field entries are then appended under elements the caller holds, starting from that
 * root. Two helpers turn an alignment code into the name written in a Field, and measure a font's
 * average character width so that pixel widths can be written in characters.
 */
#include "sheet/CVelSheetXmlWriter.h"

#include "platform/core/NumberText.h"
#include "platform/gfx/Gdi.h"

namespace
{
// Decimal text of an unsigned value; colours are written through it, so a COLORREF of 255 becomes
// "255".
CString Unsigned(unsigned long value)
{
    CString text;
    text.Format("%lu", value);
    return text;
}
}

CXmlElement CVelSheetXmlWriter::CreateSkeleton(CXmlDocument& document, const char* title, const CString& styleSheet)
{
    // Assigning a fresh document first means a second call cannot add another declaration or root
    // to an earlier tree.
    document = CXmlDocument();
    const CXmlNode declaration =
        document.createProcessingInstruction("xml", "version='1.0' encoding=\"iso-8859-1\"");
    // A null append ends the build with a null root, and the caller must check it before appending
    // anything.
    if (document.appendChild(declaration).IsNull())
        return CXmlElement();
    // An empty stylesheet writes no instruction; otherwise the reference is put between the href
    // quotes as given.
    if (!styleSheet.IsEmpty()) {
        const CXmlNode instruction =
            document.createProcessingInstruction("xml-stylesheet", "type=\"text/xsl\" href=\"" + styleSheet + "\"");
        if (document.appendChild(instruction).IsNull())
            return CXmlElement();
    }
    CXmlElement root = document.appendChild(document.createElement("Data"));
    if (root.IsNull())
        return root;
    // A null title and an empty title both leave out the attribute.
    if (title != nullptr && *title != '\0')
        root.setAttribute("Title", title);
    // The dt prefix declared here is what every dt:dt attribute written by AppendTyped and
    // AppendExportField relies on.
    root.setAttribute("xml:space", "preserve");
    root.setAttribute("xmlns:dt", "urn:schemas-microsoft-com:datatypes");
    return root;
}

CXmlElement CVelSheetXmlWriter::AppendDescription(CXmlElement& root, const char* title, const Look& look)
{
    CXmlElement description = root.appendElement("Description");
    AppendTyped(description, "Title", title, "string");
    AppendTyped(description, "FontName", look.fontName, "string");
    // The font size goes out typed "string", while the hatched flag and the colours are typed
    // "i4".
    AppendTyped(description, "FontSize", Unsigned(static_cast<unsigned long>(look.fontSize)), "string");
    AppendTyped(description, "Hatched", look.hatched ? "1" : "0", "i4");
    // Array index 0 is written as the "1" pair of colours and index 1 as the "2" pair, background
    // before text in each.
    AppendTyped(description, "ColorBkGnd1", Unsigned(look.back[0]), "i4");
    AppendTyped(description, "ColorText1", Unsigned(look.text[0]), "i4");
    AppendTyped(description, "ColorBkGnd2", Unsigned(look.back[1]), "i4");
    AppendTyped(description, "ColorText2", Unsigned(look.text[1]), "i4");
    return description;
}

CXmlElement CVelSheetXmlWriter::AppendTyped(CXmlElement& parent, const char* name, const CString& text,
                                            const char* type)
{
    CXmlElement element = parent.appendElement(name, text);
    element.setAttribute("dt:dt", type);
    return element;
}

CXmlElement CVelSheetXmlWriter::AppendExportField(CXmlElement& fields, const CString& name, const CString& title,
                                                  const char* type, double width, const char* align)
{
    // Each call adds one Field under `fields`; the caller decides their order.
    CXmlElement field = fields.appendElement("Field");
    field.setAttribute("Name", name);
    field.setAttribute("Title", title);
    field.setAttribute("dt:dt", type);
    field.setAttribute("Width", vx::FormatFixed(width, 2).c_str());
    field.setAttribute("Align", align);
    return field;
}

const char* CVelSheetXmlWriter::AlignName(unsigned alignment)
{
    // Only the low four bits count: 0x13 gives "Right", and 0, 1 and 4 to 15 all fall to "Left".
    switch (alignment & 0x0F) {
    case 2: return "Center";
    case 3: return "Right";
    default: return "Left";
    }
}

double CVelSheetXmlWriter::AverageCharWidth(HFONT font)
{
    // 7 pixels stands in when no DC can be made, the metrics cannot be read, or they report no
    // width.
    constexpr double kFallback = 7.0;
    HDC dc = CreateCompatibleDC(nullptr);
    if (dc == nullptr)
        return kFallback;
    // A null font is measured as the stock default GUI font.
    const HGDIOBJ old = SelectObject(dc, font != nullptr ? static_cast<HGDIOBJ>(font) : GetStockObject(DEFAULT_GUI_FONT));
    TEXTMETRICA metrics{};
    const BOOL measured = GetTextMetricsA(dc, &metrics);
    // The previous object is selected back before the DC is deleted, so the measured font is not
    // destroyed with the DC.
    SelectObject(dc, old);
    DeleteDC(dc);
    return measured && metrics.tmAveCharWidth > 0 ? metrics.tmAveCharWidth : kFallback;
}
