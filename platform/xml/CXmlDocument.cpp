/*
 * Loads, parses and saves the DOM document held by a shared XmlDocumentData, and creates new nodes
 * for it. load and loadXML turn their input into UTF-8, converting code page 1252 text and
 * checking UTF-8 where the encoding demands it. They then hand it to Parse, which builds a fresh
 * XmlTree with pugixml, checks the top level and only then swaps it into data.tree. Every failure
 * goes through Fail, which records a CXmlParseError and installs an empty tree. save serialises
 * the current tree to UTF-8, re-encodes it in the declaration's encoding and replaces the file in
 * one step. The create methods put nodes into the separate nursery tree, where they stay until
 * appendChild moves them into the document.
 */
#include "platform/xml/CXmlDocument.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <new>

#include "platform/core/Cp1252.h"
#include "platform/sys/AtomicFile.h"
#include "platform/sys/HostPath.h"
#include "platform/xml/internal/XmlDocumentData.h"
#include "platform/xml/internal/XmlEncoding.h"

namespace
{
// HRESULTs for file failures: load reports the first and the read fault itself, and FromErrno maps
// errno values from saving onto the last four.
constexpr HRESULT kFileNotFound = static_cast<HRESULT>(0x80070002L);
constexpr HRESULT kPathNotFound = static_cast<HRESULT>(0x80070003L);
constexpr HRESULT kAccessDenied = static_cast<HRESULT>(0x80070005L);
constexpr HRESULT kReadFault = static_cast<HRESULT>(0x8007001EL);
constexpr HRESULT kDiskFull = static_cast<HRESULT>(0x80070070L);

// Parsed as a fragment so that text beside the root element and a second root
// reach the check of the top level instead of being dropped.
constexpr unsigned kParseOptions = pugi::parse_default | pugi::parse_declaration | pugi::parse_pi
                                   | pugi::parse_comments | pugi::parse_doctype | pugi::parse_ws_pcdata_single
                                   | pugi::parse_fragment;

// Turns a pugixml parse status into the reason stored in the parse error; any status not listed
// falls to the generic message.
const char* ReasonOf(pugi::xml_parse_status status)
{
    switch (status) {
    case pugi::status_out_of_memory: return "Nicht genug Speicher zum Laden des Dokuments.";
    case pugi::status_unrecognized_tag: return "Unbekanntes oder fehlerhaftes Tag.";
    case pugi::status_bad_pi: return "Fehlerhafte Verarbeitungsanweisung oder XML-Deklaration.";
    case pugi::status_bad_comment: return "Fehlerhafter Kommentar.";
    case pugi::status_bad_cdata: return "Fehlerhafter CDATA-Abschnitt.";
    case pugi::status_bad_doctype: return "Fehlerhafte Dokumenttyp-Deklaration.";
    case pugi::status_bad_pcdata: return "Fehlerhafter Text.";
    case pugi::status_bad_start_element: return "Fehlerhaftes Start-Tag.";
    case pugi::status_bad_attribute: return "Fehlerhaftes Attribut.";
    case pugi::status_bad_end_element: return "Fehlerhaftes End-Tag.";
    case pugi::status_end_element_mismatch: return "Das End-Tag passt nicht zum Start-Tag.";
    case pugi::status_no_document_element: return "Das Dokument hat kein Wurzelelement.";
    default: return "Das Dokument ist nicht wohlgeformt.";
    }
}

// Line and column (from 1) of a byte offset into UTF-8 text; columns count
// characters.
void PositionOf(std::string_view text, std::size_t offset, long& line, long& column)
{
    line = 1;
    column = 1;
    offset = std::min(offset, text.size());
    for (std::size_t i = 0; i < offset; ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte == '\n') {
            ++line;
            column = 1;
        } else if ((byte & 0xC0) != 0x80) {
            ++column;
        }
    }
}

BOOL Fail(XmlDocumentData& data, HRESULT code, const CString& reason, const CString& url, std::string_view text = {},
          std::size_t offset = 0)
{
    // Line and column stay 0 when no text is given, as for a missing file or lack of memory.
    long line = 0;
    long column = 0;
    if (!text.empty())
        PositionOf(text, offset, line, column);
    data.parseError = CXmlParseError(code, reason, line, column, static_cast<long>(offset), url);
    // The previous tree is dropped even when nothing was parsed, so a failed load leaves an empty
    // document whose documentElement() is null. The result is always FALSE, so callers can return
    // it directly.
    data.tree = std::make_shared<XmlTree>();
    return FALSE;
}

// Text outside the root element and a second root are no well-formed XML.
const char* CheckTopLevel(const pugi::xml_document& document, std::size_t& offset)
{
    int elements = 0;
    for (pugi::xml_node node = document.first_child(); node; node = node.next_sibling()) {
        // offset follows each node inspected, so when a problem is found it points at the
        // offending node; a negative debug offset becomes 0.
        offset = node.offset_debug() >= 0 ? static_cast<std::size_t>(node.offset_debug()) : 0;
        if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata)
            return "Text au\xDF" "erhalb des Wurzelelements ist nicht erlaubt.";
        if (node.type() == pugi::node_element && ++elements > 1)
            return "Das Dokument darf nur ein Wurzelelement haben.";
    }
    // Comments, instructions or a declaration with no element still fail, since parsing as a
    // fragment accepts them without a root.
    if (elements == 0) {
        offset = 0;
        return "Das Dokument hat kein Wurzelelement.";
    }
    return nullptr;
}

// Parses into a new tree and only replaces data.tree once both the parser and the top-level check
// have succeeded. Handles that still hold the old tree's shared pointer keep it alive, but it is
// no longer the document.
BOOL Parse(XmlDocumentData& data, std::string_view text, pugi::xml_encoding encoding, const CString& url)
{
    try {
        auto tree = std::make_shared<XmlTree>();
        const pugi::xml_parse_result result =
            tree->document.load_buffer(text.data(), text.size(), kParseOptions, encoding);
        if (!result)
            return Fail(data, E_FAIL, ReasonOf(result.status), url, text, static_cast<std::size_t>(result.offset));
        std::size_t offset = 0;
        if (const char* problem = CheckTopLevel(tree->document, offset))
            return Fail(data, E_FAIL, problem, url, text, offset);
        data.tree = std::move(tree);
        data.parseError = CXmlParseError();
        return TRUE;
    } catch (const std::bad_alloc&) {
        return Fail(data, E_OUTOFMEMORY, ReasonOf(pugi::status_out_of_memory), url);
    }
}

// Collects pugixml output in memory, so it can be re-encoded before anything reaches the file.
struct StringWriter : pugi::xml_writer
{
    std::string text;
    void write(const void* data, std::size_t size) override { text.append(static_cast<const char*>(data), size); }
};

HRESULT FromErrno(int error)
{
    // errno values from ReplaceFileAtomically; any value not listed gives E_FAIL.
    switch (error) {
    case ENOENT:
    case ENOTDIR: return kPathNotFound;
    case EACCES:
    case EPERM:
    case EROFS: return kAccessDenied;
    case ENOSPC:
    case EDQUOT: return kDiskFull;
    default: return E_FAIL;
    }
}

// Pseudo-attributes of a declaration's data: name="value" or name='value'.
bool ParseDeclarationData(const std::string& data, pugi::xml_node declaration)
{
    // Reads name, '=' and a quoted value in a loop, with blanks allowed around '=', and appends
    // each pair as an attribute of the declaration node. A missing '=', an unquoted or unclosed
    // value or a name other than version, encoding and standalone rejects the whole data. Example:
    // "version='1.0' encoding=\"UTF-8\"" yields two attributes and true; "encoding='UTF-8'" alone
    // parses but returns false because version is missing.
    std::size_t pos = 0;
    auto skipBlanks = [&] {
        while (pos < data.size() && (data[pos] == ' ' || data[pos] == '\t' || data[pos] == '\r' || data[pos] == '\n'))
            ++pos;
    };
    for (skipBlanks(); pos < data.size(); skipBlanks()) {
        const std::size_t nameStart = pos;
        while (pos < data.size() && data[pos] != '=' && data[pos] != ' ' && data[pos] != '\t')
            ++pos;
        const std::string name = data.substr(nameStart, pos - nameStart);
        skipBlanks();
        if (name.empty() || pos >= data.size() || data[pos] != '=')
            return false;
        ++pos;
        skipBlanks();
        if (pos >= data.size() || (data[pos] != '"' && data[pos] != '\''))
            return false;
        // The closing quote must be the same character as the opening one, so the other kind may
        // appear inside the value.
        const std::size_t close = data.find(data[pos], pos + 1);
        if (close == std::string::npos)
            return false;
        if (name != "version" && name != "encoding" && name != "standalone")
            return false;
        declaration.append_attribute(name.c_str()).set_value(data.substr(pos + 1, close - pos - 1).c_str());
        pos = close + 1;
    }
    // Empty data also ends here and returns false, since no version attribute was added.
    return declaration.attribute("version");
}
}

CXmlDocument::CXmlDocument() : CXmlDocument(std::make_shared<XmlDocumentData>()) {}

// InitDocument sets only the owner and the document flag, so Resolve maps this handle to whatever
// tree the owner holds at the moment, including after a reload.
CXmlDocument::CXmlDocument(std::shared_ptr<XmlDocumentData> owner)
{
    XmlNodeAccess::InitDocument(*this, std::move(owner));
}

BOOL CXmlDocument::loadXML(const char* xml)
{
    XmlDocumentData& data = *XmlNodeAccess::Owner(*this);
    // Even a null argument goes through Fail, so the previous content is dropped as well.
    if (!xml)
        return Fail(data, E_INVALIDARG, "Es wurde kein XML-Text angegeben.", CString());
    // The text is code page 1252 whatever its declaration claims.
    return Parse(data, vx::cp1252::ToUtf8(xml), pugi::encoding_utf8, CString());
}

BOOL CXmlDocument::load(const char* path)
{
    XmlDocumentData& data = *XmlNodeAccess::Owner(*this);
    if (!path)
        return Fail(data, E_INVALIDARG, "Es wurde keine Datei angegeben.", CString());
    const CString url(path);
    std::string hostPath;
    std::error_code error;
    // A path that cannot be mapped to a host path counts as not found; the error_code overloads
    // keep the filesystem calls from throwing.
    if (!vx::TryToHostPath(path, hostPath) || !std::filesystem::exists(hostPath, error))
        return Fail(data, kFileNotFound, "Die Datei wurde nicht gefunden.", url);
    std::string bytes;
    // Directories and other non-regular files are reported like a failed read.
    if (!std::filesystem::is_regular_file(hostPath, error) || !vx::ReadWholeFile(hostPath, bytes))
        return Fail(data, kReadFault, "Die Datei konnte nicht gelesen werden.", url);

    bool hasMark = false;
    // declared is the name from the declaration (empty without one); hasMark says whether the
    // bytes begin with a mark.
    const std::string declared = XmlDeclaredEncoding(bytes, hasMark);
    // UTF-8 (named, or without a declaration, as XML has it) must be UTF-8:
    // bytes of another encoding make the document not well-formed rather
    // than being read as something else.
    auto notUtf8 = [&](std::string_view text) {
        // The first invalid byte becomes the parse error's position, and the text is not parsed at
        // all.
        const std::size_t bad = XmlFirstInvalidUtf8(text);
        if (bad == std::string_view::npos)
            return false;
        Fail(data, E_FAIL,
             declared.empty() ? "Ung\xFCltiges Zeichen: Ohne Angabe der Zeichenkodierung muss das Dokument UTF-8 sein."
                              : "Ung\xFCltiges Zeichen: Das Dokument ist nicht in UTF-8 kodiert.",
             url, text, bad);
        return true;
    };
    // A mark, or a first byte other than '<' followed by '<' (the pattern of big-endian UTF-16
    // with no mark), makes pugixml detect the encoding itself instead of trusting the declared
    // name.
    if (hasMark || (!bytes.empty() && bytes[0] != '<' && bytes.size() > 1 && bytes[1] == '<')) {
        // Only a UTF-8 mark (EF BB BF) leads to the UTF-8 check, on the bytes after it, so the
        // reported offset counts from after the three mark bytes.
        if (bytes.rfind("\xEF\xBB\xBF", 0) == 0 && notUtf8(std::string_view(bytes).substr(3)))
            return FALSE;
        return Parse(data, bytes, pugi::encoding_auto, url);
    }
    switch (XmlEncodingFromName(declared)) {
    case XmlEncoding::Utf8:
        if (notUtf8(bytes))
            return FALSE;
        return Parse(data, bytes, pugi::encoding_utf8, url);
    case XmlEncoding::Utf16:
        // UTF-16 is named but has no mark here, so pugixml detects the byte order from the
        // content.
        return Parse(data, bytes, pugi::encoding_auto, url);
    case XmlEncoding::Latin1:
    case XmlEncoding::Windows1252:
    case XmlEncoding::Ascii:
        // These three are all converted through the code page 1252 table before parsing as UTF-8.
        return Parse(data, vx::cp1252::ToUtf8(bytes), pugi::encoding_utf8, url);
    case XmlEncoding::Unsupported:
        break;
    }
    CString reason;
    // declared is UTF-8 while the reason is code page 1252 text, hence the conversion before
    // formatting.
    reason.Format("Die Zeichenkodierung \"%s\" wird nicht unterst\xFCtzt.", vx::cp1252::FromUtf8(declared).c_str());
    return Fail(data, E_FAIL, reason, url);
}

HRESULT CXmlDocument::save(const char* path) const
{
    // Null gives E_INVALIDARG, and a path with no host equivalent gives path-not-found; neither
    // touches the file system.
    if (!path)
        return E_INVALIDARG;
    std::string hostPath;
    if (!vx::TryToHostPath(path, hostPath) || hostPath.empty())
        return kPathNotFound;
    const XmlResolvedNode resolved = XmlNodeAccess::Resolve(*this);
    try {
        StringWriter writer;
        // format_no_declaration only stops pugixml from adding a default declaration; a
        // declaration node in the tree is still written.
        resolved.tree->document.save(writer, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
        std::string encodingName;
        const pugi::xml_node first = resolved.tree->document.first_child();
        // Only a declaration that is the very first child decides the encoding; otherwise the
        // empty name is passed on.
        if (first.type() == pugi::node_declaration)
            encodingName = first.attribute("encoding").value();
        std::string bytes;
        std::string failure;
        // Text that the target encoding cannot hold ends saving with E_FAIL before the file is
        // opened; the failure text is not returned.
        if (!XmlEncodeSerialised(writer.text, XmlEncodingFromName(encodingName), bytes, failure))
            return E_FAIL;
        // ReplaceFileAtomically returns 0 on success or an errno value.
        const int error = vx::ReplaceFileAtomically(hostPath, bytes);
        return error == 0 ? S_OK : FromErrno(error);
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    }
}

CXmlParseError CXmlDocument::parseError() const
{
    // Returns a copy, so later loads do not change an error already fetched.
    return XmlNodeAccess::Owner(*this)->parseError;
}

CXmlElement CXmlDocument::documentElement() const
{
    const auto& owner = XmlNodeAccess::Owner(*this);
    // Looks into the owner's current tree, so after a reload this gives the new root, and after a
    // failed load a null element.
    return XmlNodeAccess::Make(owner, owner->tree, owner->tree->document.document_element());
}

CXmlElement CXmlDocument::createElement(const char* name)
{
    // The name is checked in code page 1252, before conversion.
    if (!XmlIsValidName(name))
        return CXmlElement();
    const auto& owner = XmlNodeAccess::Owner(*this);
    // The element goes into the nursery, not the document, and Make gives it an orphan slot so
    // that its handle follows it when appendChild copies it into the document.
    return XmlNodeAccess::Make(owner, owner->nursery, owner->nursery->document.append_child(XmlToUtf8(name).c_str()));
}

CXmlNode CXmlDocument::createTextNode(const char* text)
{
    const auto& owner = XmlNodeAccess::Owner(*this);
    pugi::xml_node node = owner->nursery->document.append_child(pugi::node_pcdata);
    // A null text becomes an empty text node, since XmlToUtf8 turns null into an empty string.
    node.set_value(XmlToUtf8(text).c_str());
    return XmlNodeAccess::Make(owner, owner->nursery, node);
}

CXmlNode CXmlDocument::createProcessingInstruction(const char* target, const char* data)
{
    const auto& owner = XmlNodeAccess::Owner(*this);
    pugi::xml_node& nursery = owner->nursery->document;
    const std::string text = XmlToUtf8(data);
    // The target "xml" builds a declaration node instead of an instruction; if its data does not
    // parse, the half-built node is removed from the nursery again.
    if (target && std::string_view(target) == "xml") {
        pugi::xml_node declaration = nursery.append_child(pugi::node_declaration);
        if (!ParseDeclarationData(text, declaration)) {
            nursery.remove_child(declaration);
            return CXmlNode();
        }
        return XmlNodeAccess::Make(owner, owner->nursery, declaration);
    }
    // Other targets beginning with "xml" are reserved; the stylesheet
    // association is the one defined so far.
    const bool reserved = CString(target).Left(3).CompareNoCase("xml") == 0
                          && std::string_view(target) != "xml-stylesheet";
    // Data containing "?>" would end the instruction early once written, so it is refused.
    if (!XmlIsValidName(target) || reserved || text.find("?>") != std::string::npos)
        return CXmlNode();
    pugi::xml_node instruction = nursery.append_child(pugi::node_pi);
    instruction.set_name(XmlToUtf8(target).c_str());
    instruction.set_value(text.c_str());
    return XmlNodeAccess::Make(owner, owner->nursery, instruction);
}

HRESULT CXmlDocument::setProperty(const char* name, const char* value)
{
    if (!name || !value || std::string_view(name) != "SelectionLanguage")
        return E_INVALIDARG;
    const std::string_view language(value);
    if (language != "XPath" && language != "XSLPattern")
        return E_INVALIDARG;
    // Select reads this value on every query to decide whether comparisons are rewritten as typed
    // ones.
    XmlNodeAccess::Owner(*this)->selectionLanguage = value;
    return S_OK;
}

CString CXmlDocument::getProperty(const char* name) const
{
    // Any name other than "SelectionLanguage" gives an empty string rather than an error.
    if (!name || std::string_view(name) != "SelectionLanguage")
        return CString();
    return XmlNodeAccess::Owner(*this)->selectionLanguage;
}

void XmlNodeAccess::InitDocument(CXmlNode& handle, std::shared_ptr<XmlDocumentData> owner)
{
    // m_tree and m_node stay unset, because Resolve never reads them for a document handle.
    handle.m_owner = std::move(owner);
    handle.m_isDocument = true;
}
