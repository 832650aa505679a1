/*
 * Answers country lookups with XPath queries over the XML document held in m_document. Every
 * loader builds a fresh document through NewDocument and replaces m_document whole, so an object
 * holds either a loaded document or an empty one, and no document is edited afterwards. Text equal
 * to the built-in table is not parsed again: AdoptText hands out the one document that
 * BuiltInDocument parses on first use. Lookups pass the caller's text as an XPath variable, and
 * numeric codes go through ParseNumericCode before they are returned as short or WORD.
 */
#include "ident/CCountryCodes.h"

#include <cstring>

#include "platform/core/CStringList.h"
#include "platform/core/CWordArray.h"

namespace
{
// Germany carries 280 and the former CS (891) stands beside RS and ME: the
// table is what stored data and the bank identifiers rely on.
const char kBuiltInXml[] =
    "<Country_Codes>"
    "<Country_Entry><Alpha2_Code>AD</Alpha2_Code><Numeric_Code>020</Numeric_Code><Name>Andorra</Name></Country_Entry>"
    "<Country_Entry><Alpha2_Code>AL</Alpha2_Code><Numeric_Code>008</Numeric_Code><Name>Albanien</Name></Country_Entry>"
    "<Country_Entry><Alpha2_Code>AT</Alpha2_Code><Numeric_Code>040</Numeric_Code><Name>\xD6sterreich</Name></Country_Entry>"
    "<Country_Entry><Alpha2_Code>AU</Alpha2_Code><Numeric_Code>036</Numeric_Code><Name>Australien</Name></Country_Entry>"
    "<Country_Entry><Alpha2_Code>BA</Alpha2_Code><Numeric_Code>070</Numeric_Code><Name>Bosnien-Herzegowina</Name></Country_Entry>"
    "<Country_Entry><Alpha2_Code>BE</Alpha2_Code><Numeric_Code>056</Numeric_Code><Name>Belgien</Name></Country_Entry>"
    "<Country_Entry><Alpha2_Code>BG</Alpha2_Code><Numeric_Code>100</Numeric_Code><Name>Bulgarien</Name></Country_Entry>"
    "<Country_Entry><Alpha2_Code>CH</Alpha2_Code><Numeric_Code>756</Numeric_Code><Name>Schweiz</Name></Country_Entry>"
    "<Country_Entry><Alpha2_Code>CS</Alpha2_Code><Numeric_Code>891</Numeric_Code><Name>Serbien u. Montenegro</Name></Country_Entry>"
    "<Country_Entry><Alpha2_Code>CY</Alpha2_Code><Numeric_Code>196</Numeric_Code><Name>Zypern</Name></Country_Entry>"
    "<Country_Entry><Alpha2_Code>CZ</Alpha2_Code><Numeric_Code>203</Numeric_Code><Name>Tschechei</Name></Country_Entry>"
    "<Country_Entry><Alpha2_Code>DE</Alpha2_Code><Numeric_Code>280</Numeric_Code><Name>Deutschland</Name></Country_Entry>"
    "<Country_Entry><Alpha2_Code>DK</Alpha2_Code><Numeric_Code>208</Numeric_Code><Name>D\xE4nemark</Name></Country_Entry>"
    "<Country_Entry><Alpha2_Code>EE</Alpha2_Code><Numeric_Code>233</Numeric_Code><Name>Estland</Name></Country_Entry>"
    "<Country_Entry><Alpha2_Code>ES</Alpha2_Code><Numeric_Code>724</Numeric_Code><Name>Spanien</Name></Country_Entry>"
    "<Country_Entry><Alpha2_Code>FI</Alpha2_Code><Numeric_Code>246</Numeric_Code><Name>Finnland</Name></Country_Entry>"
    "<Country_Entry><Alpha2_Code>FO</Alpha2_Code><Numeric_Code>234</Numeric_Code><Name>F\xE4r\xF6" "er-Inseln</Name></Country_Entry>"
    "<Country_Entry><Alpha2_Code>FR</Alpha2_Code><Numeric_Code>250</Numeric_Code><Name>Frankreich</Name></Country_Entry>"
    "<Country_Entry><Alpha2_Code>GB</Alpha2_Code><Numeric_Code>826</Numeric_Code><Name>Grossbritannien (UK)</Name></Country_Entry>"
    "<Country_Entry><Alpha2_Code>GF</Alpha2_Code><Numeric_Code>254</Numeric_Code><Name>Franz. Guiana</Name></Country_Entry>"
    "<Country_Entry><Alpha2_Code>GI</Alpha2_Code><Numeric_Code>292</Numeric_Code><Name>Gibraltar</Name></Country_Entry>"
    "<Country_Entry><Alpha2_Code>GL</Alpha2_Code><Numeric_Code>304</Numeric_Code><Name>Gr\xF6nland</Name></Country_Entry>"
    "<Country_Entry><Alpha2_Code>GP</Alpha2_Code><Numeric_Code>312</Numeric_Code><Name>Guadeloupe</Name></Country_Entry>"
    "<Country_Entry><Alpha2_Code>GR</Alpha2_Code><Numeric_Code>300</Numeric_Code><Name>Griechenland</Name></Country_Entry>"
    "<Country_Entry><Alpha2_Code>HR</Alpha2_Code><Numeric_Code>191</Numeric_Code><Name>Kroatien</Name></Country_Entry>"
    "<Country_Entry><Alpha2_Code>HU</Alpha2_Code><Numeric_Code>348</Numeric_Code><Name>Ungarn</Name></Country_Entry>"
    "<Country_Entry><Alpha2_Code>IE</Alpha2_Code><Numeric_Code>372</Numeric_Code><Name>Irland</Name></Country_Entry>"
    "<Country_Entry><Alpha2_Code>IL</Alpha2_Code><Numeric_Code>376</Numeric_Code><Name>Israel</Name></Country_Entry>"
    "<Country_Entry><Alpha2_Code>IS</Alpha2_Code><Numeric_Code>352</Numeric_Code><Name>Island</Name></Country_Entry>"
    "<Country_Entry><Alpha2_Code>IT</Alpha2_Code><Numeric_Code>380</Numeric_Code><Name>Italien</Name></Country_Entry>"
    "<Country_Entry><Alpha2_Code>LI</Alpha2_Code><Numeric_Code>438</Numeric_Code><Name>Liechtenstein</Name></Country_Entry>"
    "<Country_Entry><Alpha2_Code>LT</Alpha2_Code><Numeric_Code>440</Numeric_Code><Name>Litauen</Name></Country_Entry>"
    "<Country_Entry><Alpha2_Code>LU</Alpha2_Code><Numeric_Code>442</Numeric_Code><Name>Luxemburg</Name></Country_Entry>"
    "<Country_Entry><Alpha2_Code>LV</Alpha2_Code><Numeric_Code>428</Numeric_Code><Name>Lettland</Name></Country_Entry>"
    "<Country_Entry><Alpha2_Code>MC</Alpha2_Code><Numeric_Code>492</Numeric_Code><Name>Monaco</Name></Country_Entry>"
    "<Country_Entry><Alpha2_Code>ME</Alpha2_Code><Numeric_Code>499</Numeric_Code><Name>Montenegro</Name></Country_Entry>"
    "<Country_Entry><Alpha2_Code>MK</Alpha2_Code><Numeric_Code>807</Numeric_Code><Name>Mazedonien</Name></Country_Entry>"
    "<Country_Entry><Alpha2_Code>MQ</Alpha2_Code><Numeric_Code>474</Numeric_Code><Name>Martinique</Name></Country_Entry>"
    "<Country_Entry><Alpha2_Code>MT</Alpha2_Code><Numeric_Code>470</Numeric_Code><Name>Malta</Name></Country_Entry>"
    "<Country_Entry><Alpha2_Code>MU</Alpha2_Code><Numeric_Code>480</Numeric_Code><Name>Mauritius</Name></Country_Entry>"
    "<Country_Entry><Alpha2_Code>NL</Alpha2_Code><Numeric_Code>528</Numeric_Code><Name>Niederlande</Name></Country_Entry>"
    "<Country_Entry><Alpha2_Code>NO</Alpha2_Code><Numeric_Code>578</Numeric_Code><Name>Norwegen</Name></Country_Entry>"
    "<Country_Entry><Alpha2_Code>PF</Alpha2_Code><Numeric_Code>258</Numeric_Code><Name>Franz. Polynesien</Name></Country_Entry>"
    "<Country_Entry><Alpha2_Code>PL</Alpha2_Code><Numeric_Code>616</Numeric_Code><Name>Polen</Name></Country_Entry>"
    "<Country_Entry><Alpha2_Code>PM</Alpha2_Code><Numeric_Code>666</Numeric_Code><Name>St. Pierre und Miquelon</Name></Country_Entry>"
    "<Country_Entry><Alpha2_Code>PT</Alpha2_Code><Numeric_Code>620</Numeric_Code><Name>Portugal</Name></Country_Entry>"
    "<Country_Entry><Alpha2_Code>RE</Alpha2_Code><Numeric_Code>638</Numeric_Code><Name>La Reunion</Name></Country_Entry>"
    "<Country_Entry><Alpha2_Code>RO</Alpha2_Code><Numeric_Code>642</Numeric_Code><Name>Rum\xE4nien</Name></Country_Entry>"
    "<Country_Entry><Alpha2_Code>RS</Alpha2_Code><Numeric_Code>688</Numeric_Code><Name>Serbien</Name></Country_Entry>"
    "<Country_Entry><Alpha2_Code>SA</Alpha2_Code><Numeric_Code>682</Numeric_Code><Name>Saudi Arabien</Name></Country_Entry>"
    "<Country_Entry><Alpha2_Code>SE</Alpha2_Code><Numeric_Code>752</Numeric_Code><Name>Schweden</Name></Country_Entry>"
    "<Country_Entry><Alpha2_Code>SI</Alpha2_Code><Numeric_Code>705</Numeric_Code><Name>Slowenien</Name></Country_Entry>"
    "<Country_Entry><Alpha2_Code>SK</Alpha2_Code><Numeric_Code>703</Numeric_Code><Name>Slowakei</Name></Country_Entry>"
    "<Country_Entry><Alpha2_Code>SM</Alpha2_Code><Numeric_Code>674</Numeric_Code><Name>San Marino</Name></Country_Entry>"
    "<Country_Entry><Alpha2_Code>TN</Alpha2_Code><Numeric_Code>788</Numeric_Code><Name>Tunesien</Name></Country_Entry>"
    "<Country_Entry><Alpha2_Code>TR</Alpha2_Code><Numeric_Code>792</Numeric_Code><Name>T\xFCrkei</Name></Country_Entry>"
    "<Country_Entry><Alpha2_Code>US</Alpha2_Code><Numeric_Code>840</Numeric_Code><Name>Vereinigte Staaten (USA)</Name></Country_Entry>"
    "<Country_Entry><Alpha2_Code>YT</Alpha2_Code><Numeric_Code>175</Numeric_Code><Name>Mayotte</Name></Country_Entry>"
    "</Country_Codes>";

// A fresh document that selects with XPath 1.0.
CXmlDocument NewDocument()
{
    // The queries below use XPath predicates, variables and number(). Load and LoadXML also start
    // from here, so a freshly loaded file gets the same setting.
    CXmlDocument document;
    document.setProperty("SelectionLanguage", "XPath");
    return document;
}

// The built-in document, parsed on first use and shared read-only by every
// object that holds the built-in text.
const CXmlDocument& BuiltInDocument()
{
    // A function-local static is initialised once, on the first call, and the language makes that
    // initialisation thread-safe. The result of loadXML is not checked because the text is fixed.
    static const CXmlDocument document = [] {
        CXmlDocument parsed = NewDocument();
        parsed.loadXML(kBuiltInXml);
        return parsed;
    }();
    return document;
}

// A numeric code as the table writes it ("040", optionally padded with
// blanks); false for anything else or values outside a short.
bool ParseNumericCode(const CString& text, long& value)
{
    CString digits(text);
    digits.Trim();
    bool negative = false;
    if (!digits.IsEmpty() && digits[0] == '-') {
        negative = true;
        digits.Delete(0);
    }
    // At most five digits keep the value below 100000, so the long cannot overflow before the
    // range test. A lone "-" leaves nothing and fails here.
    if (digits.IsEmpty() || digits.GetLength() > 5)
        return false;
    value = 0;
    for (int i = 0; i < digits.GetLength(); ++i) {
        if (digits[i] < '0' || digits[i] > '9')
            return false;
        // Example: "040" gives 0, then 4, then 40. " -12 " gives 12 and then -12. "99999" passes
        // the loop but fails the final range test.
        value = value * 10 + (digits[i] - '0');
    }
    if (negative)
        value = -value;
    // The range is that of a short, so GetNumericCodeByAlpha2Code can narrow the result without
    // loss.
    return value >= -32768 && value <= 32767;
}

CXmlVariables QueryArgument(const char* value)
{
    // Each query binds the argument to $value, the name the query texts use.
    CXmlVariables variables;
    variables.Set("value", value);
    return variables;
}

// The element text of the single node `query` selects, or the empty string.
// Arguments travel as the variable $value and never become part of the query.
CString SelectText(const CXmlDocument& document, const char* query, const char* code, bool& found)
{
    // found lets callers tell a missing entry from an entry whose child text is empty.
    // GetNameByAlpha2Code ignores it; GetNumericCodeByAlpha2Code does not.
    const CXmlNode node = document.selectSingleNode(query, QueryArgument(code));
    found = !node.IsNull();
    return found ? node.text() : CString();
}

// The child texts of every entry that has the child, in document order.
template <typename Visit>
void ForEachChildText(const CXmlDocument& document, const char* entries, const char* child, Visit visit)
{
    // The entries query already requires the child, so the null check below only guards. When an
    // entry has several such children, the relative query selects one, and only that one is
    // visited.
    for (const CXmlNode& entry : document.selectNodes(entries)) {
        const CXmlNode value = entry.selectSingleNode(child);
        if (!value.IsNull())
            visit(value.text());
    }
}
}

// A default object has an empty document, so IsEmpty gives 1 and every lookup fails until Load or
// LoadXML succeeds. It does not use the built-in table.
CCountryCodes::CCountryCodes() : m_document(NewDocument()) {}

CCountryCodes::CCountryCodes(const char* xml)
{
    // A null or unparsable text leaves the object empty. The constructor cannot report that;
    // IsEmpty shows it.
    AdoptText(xml);
}

CCountryCodes::~CCountryCodes() = default;

void CCountryCodes::AdoptText(const char* xml)
{
    // Comparing the pointer first skips the string comparison for callers that pass BuiltInXml(),
    // and strcmp also matches a separate copy of the same text. Both cases take the document
    // parsed once instead of parsing a private one.
    if (xml && (xml == kBuiltInXml || std::strcmp(xml, kBuiltInXml) == 0))
        m_document = BuiltInDocument();
    else
        LoadXML(xml);
}

const char* CCountryCodes::BuiltInXml() noexcept
{
    return kBuiltInXml;
}

int CCountryCodes::Load(const char* path)
{
    // Loading goes into a new document: copies still share the old one.
    CXmlDocument document = NewDocument();
    // A null path counts as a failed load. The empty new document still replaces the old one,
    // which is why a failure leaves the object empty rather than keeping earlier data.
    const BOOL loaded = path ? document.load(path) : FALSE;
    m_document = document;
    return loaded ? 1 : 0;
}

int CCountryCodes::LoadXML(const char* xml)
{
    CXmlDocument document = NewDocument();
    // Same order as Load: the object's document is replaced even when parsing fails.
    const BOOL loaded = xml ? document.loadXML(xml) : FALSE;
    m_document = document;
    return loaded ? 1 : 0;
}

int CCountryCodes::IsEmpty() const
{
    // A document whose root is not Country_Codes, as after a failed load, has no match here and so
    // counts as empty.
    return m_document.selectSingleNode("/Country_Codes/Country_Entry").IsNull() ? 1 : 0;
}

int CCountryCodes::FindAlpha2Code(const char* code) const
{
    if (!code)
        return 0;
    // In XPath 1.0, comparing a node set with a string is true when the text of any node equals it
    // exactly. So "de" does not find "DE", and duplicate entries still give 1.
    return m_document.selectSingleNode("/Country_Codes/Country_Entry[Alpha2_Code = $value]", QueryArgument(code)).IsNull()
               ? 0
               : 1;
}

int CCountryCodes::FindName(const char* name) const
{
    if (!name)
        return 0;
    // Names are passed as a variable, so a name containing quotes or apostrophes needs no
    // escaping.
    return m_document.selectSingleNode("/Country_Codes/Country_Entry[Name = $value]", QueryArgument(name)).IsNull() ? 0
                                                                                                                : 1;
}

int CCountryCodes::FindNumericCode(short code) const
{
    CXmlVariables variables;
    // The number travels as a double so the comparison is numeric: number("040") is 40 and matches
    // code 40. A Numeric_Code that is no number becomes NaN and matches nothing.
    variables.Set("number", static_cast<double>(code));
    return m_document.selectSingleNode("/Country_Codes/Country_Entry[number(Numeric_Code) = $number]", variables).IsNull()
               ? 0
               : 1;
}

CString CCountryCodes::GetNameByAlpha2Code(const char* code) const
{
    if (!code)
        return CString();
    bool found = false;
    // found is not needed here: a missing entry and an empty Name both give the empty string.
    return SelectText(m_document, "/Country_Codes/Country_Entry[Alpha2_Code = $value]/Name", code, found);
}

short CCountryCodes::GetNumericCodeByAlpha2Code(const char* code) const
{
    if (!code)
        return -1;
    bool found = false;
    const CString text =
        SelectText(m_document, "/Country_Codes/Country_Entry[Alpha2_Code = $value]/Numeric_Code", code, found);
    long value = 0;
    // A missing entry and a code that ParseNumericCode rejects, such as "12a" or "40000", both end
    // in -1.
    if (!found || !ParseNumericCode(text, value))
        return -1;
    return static_cast<short>(value);
}

void CCountryCodes::GetAlpha2Codes(CStringList& out) const
{
    // The lambda appends. Entries without an Alpha2_Code are skipped by the query, not listed as
    // empty strings.
    ForEachChildText(m_document, "/Country_Codes/Country_Entry[Alpha2_Code]", "./Alpha2_Code",
                     [&out](const CString& text) { out.AddTail(text); });
}

void CCountryCodes::GetNames(CStringList& out) const
{
    // Entries without a Name are skipped, so the list can be shorter than the entry count.
    ForEachChildText(m_document, "/Country_Codes/Country_Entry[Name]", "./Name",
                     [&out](const CString& text) { out.AddTail(text); });
}

void CCountryCodes::GetNumericCodes(CWordArray& out) const
{
    ForEachChildText(m_document, "/Country_Codes/Country_Entry[Numeric_Code]", "./Numeric_Code",
                     [&out](const CString& text) {
                         long value = 0;
                         // Negative codes are dropped as well as unparsable ones, because WORD
                         // cannot hold them. The rest are at most 32767 and fit without loss.
                         if (ParseNumericCode(text, value) && value >= 0)
                             out.Add(static_cast<WORD>(value));
                     });
}
