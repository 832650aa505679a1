#include "sheet/CVelSheetXmlWriter.h"

#include "platform/core/NumberText.h"

CXmlElement CVelSheetXmlWriter::CreateSkeleton(CXmlDocument& document, const char* title, const CString& styleSheet)
{
    document = CXmlDocument();
    const CXmlNode declaration =
        document.createProcessingInstruction("xml", "version='1.0' encoding=\"iso-8859-1\"");
    if (document.appendChild(declaration).IsNull())
        return CXmlElement();
    if (!styleSheet.IsEmpty()) {
        const CXmlNode instruction =
            document.createProcessingInstruction("xml-stylesheet", "type=\"text/xsl\" href=\"" + styleSheet + "\"");
        if (document.appendChild(instruction).IsNull())
            return CXmlElement();
    }
    CXmlElement root = document.appendChild(document.createElement("Data"));
    if (root.IsNull())
        return root;
    if (title != nullptr && *title != '\0')
        root.setAttribute("Title", title);
    root.setAttribute("xml:space", "preserve");
    root.setAttribute("xmlns:dt", "urn:schemas-microsoft-com:datatypes");
    return root;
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
    switch (alignment & 0x0F) {
    case 2: return "Center";
    case 3: return "Right";
    default: return "Left";
    }
}
