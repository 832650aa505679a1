#pragma once

#include "frame/VxToolExport.h"
#include "platform/core/CString.h"
#include "platform/xml/Xml.h"

// The schema the grid's documents and the list-control export share:
//
//   <?xml version='1.0' encoding="iso-8859-1"?>
//   <?xml-stylesheet type="text/xsl" href="..."?>      (when a stylesheet is set)
//   <Data Title="..." xml:space="preserve" xmlns:dt="urn:schemas-microsoft-com:datatypes">
//     <Description> ... </Description>                  (export document)
//     <Fields><Field Name="Col1" Title="..." .../> ...</Fields>
//     <Rows><Row><Col1>...</Col1> ...</Row> ...</Rows>
//   </Data>
class VXTOOL_API CVelSheetXmlWriter
{
public:
    // Starts `document` afresh with the instructions and the root "Data"
    // (a "Title" attribute only for a title given). Null when an instruction
    // cannot be made (a stylesheet reference holding "?>").
    static CXmlElement CreateSkeleton(CXmlDocument& document, const char* title, const CString& styleSheet);
    // What a reader of the document may copy of the look: the font, and the
    // background and text colours of odd and even rows (`hatched` when they
    // alternate).
    struct Look
    {
        CString fontName;
        long fontSize = 0;
        BOOL hatched = FALSE;
        COLORREF back[2] = {0, 0};
        COLORREF text[2] = {0, 0};
    };
    static CXmlElement AppendDescription(CXmlElement& root, const char* title, const Look& look);
    // A child element with a text, typed with dt:dt.
    static CXmlElement AppendTyped(CXmlElement& parent, const char* name, const CString& text, const char* type);
    // A Field of the export document.
    static CXmlElement AppendExportField(CXmlElement& fields, const CString& name, const CString& title,
                                         const char* type, double width, const char* align);
    // "Left", "Center" or "Right" for the alignments 1, 2, 3 (low four bits).
    static const char* AlignName(unsigned alignment);
    // The width of an average character of a font, in pixels: widths are
    // written in characters.
    static double AverageCharWidth(HFONT font);
};
