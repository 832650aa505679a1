#pragma once

#include "frame/VxToolExport.h"
#include "platform/xml/Xml.h"

class CListCtrl;

// Writes a report-view list control into `document` (which starts afresh) in
// the schema of the grid's export document: the header texts as the fields'
// titles, the column widths and alignments, and every item with its
// sub-items as string cells. 0 for success; 1 without a list window or a
// document, which is then left as it was.
VXTOOL_API short ListCtrlToXML(CListCtrl* list, const char* title, IXMLDOMDocument* document);
