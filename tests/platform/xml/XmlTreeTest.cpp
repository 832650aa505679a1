// Building and changing documents through node handles.
#include <gtest/gtest.h>

#include "platform/xml/Xml.h"

namespace
{
TEST(XmlTree, OrphanHandlesFollowTheirNodesIntoTheDocument)
{
    CXmlDocument document;
    CXmlElement root = document.createElement("Data");
    ASSERT_FALSE(root.IsNull());
    // A freshly created element has no parent until it is appended somewhere.
    EXPECT_TRUE(root.parentNode().IsNull());
    document.appendChild(root);

    // A subtree built among orphans, then attached in one step.
    CXmlElement row = document.createElement("Row");
    CXmlElement cell = document.createElement("Col1");
    row.appendChild(cell);
    // sameCell is taken while row is still an orphan. The equality check at the end requires it to
    // name the same node as cell.
    CXmlNode sameCell = row.firstChild();
    root.appendChild(row);

    // Every handle taken before now refers to the node in the document.
    cell.setText("eins");
    sameCell.parentNode();
    // Converting the CXmlNode handle to CXmlElement gives access to setAttribute. The prefixed
    // name is kept as written.
    CXmlElement(sameCell).setAttribute("dt:dt", "string");
    row.setAttribute("Index", "1");
    // The serialization has no declaration and no whitespace between tags.
    EXPECT_EQ(document.xml(), "<Data><Row Index=\"1\"><Col1 dt:dt=\"string\">eins</Col1></Row></Data>");
    EXPECT_EQ(cell.parentNode(), row);
    EXPECT_EQ(row.parentNode(), root);
    EXPECT_TRUE(cell == sameCell);
}

// Appending a node that already has a parent moves it: x leaves a, which then serializes as <a/>.
TEST(XmlTree, NodesMoveWithinTheDocument)
{
    CXmlDocument document;
    ASSERT_TRUE(document.loadXML("<r><a><x/></a><b/></r>"));
    CXmlNode x = document.selectSingleNode("//x");
    CXmlNode b = document.selectSingleNode("//b");
    // appendChild returns the appended node, or a null handle when it refuses.
    ASSERT_FALSE(b.appendChild(x).IsNull());
    EXPECT_EQ(document.xml(), "<r><a/><b><x/></b></r>");
    EXPECT_EQ(x.parentNode(), b);
}

// Each refused append returns a null handle, and the final xml() comparison shows the document
// unchanged.
TEST(XmlTree, RefusesChildrenThatCannotStandThere)
{
    CXmlDocument document;
    ASSERT_TRUE(document.loadXML("<r><a/></r>"));
    CXmlDocument other;
    const CXmlNode a = document.selectSingleNode("//a");

    // The document already has its root r, so a second element at document level is refused.
    EXPECT_TRUE(document.appendChild(document.createElement("second")).IsNull());
    // Neither text nor an xml-target processing instruction is accepted at document level here.
    EXPECT_TRUE(document.appendChild(document.createTextNode("loose")).IsNull());
    EXPECT_TRUE(document.appendChild(document.createProcessingInstruction("xml", "version='1.0'")).IsNull());
    // A node created by another CXmlDocument cannot be appended.
    EXPECT_TRUE(a.parentNode().appendChild(other.createElement("foreign")).IsNull());
    // Putting r under its own descendant a would form a cycle.
    EXPECT_TRUE(CXmlNode(a).appendChild(document.documentElement()).IsNull());   // into its own subtree
    // A null parent or a null child also gives a null result.
    EXPECT_TRUE(CXmlNode().appendChild(document.createElement("x")).IsNull());
    EXPECT_TRUE(CXmlNode(a).appendChild(CXmlNode()).IsNull());
    EXPECT_EQ(document.xml(), "<r><a/></r>");
}

// Element failures give a null handle and attribute failures give E_INVALIDARG.
TEST(XmlTree, NamesMustBeXmlNames)
{
    CXmlDocument document;
    // Empty, digit-first, space-containing and null names are all rejected.
    EXPECT_TRUE(document.createElement("").IsNull());
    EXPECT_TRUE(document.createElement("1abc").IsNull());
    EXPECT_TRUE(document.createElement("a b").IsNull());
    EXPECT_TRUE(document.createElement(nullptr).IsNull());
    // A name with non-ASCII bytes is accepted.
    EXPECT_FALSE(document.createElement("Gr\xF6\xDF" "e").IsNull());
    CXmlElement element = document.createElement("e");
    EXPECT_EQ(element.setAttribute("a\"b", "x"), E_INVALIDARG);
    EXPECT_EQ(element.setAttribute(nullptr, "x"), E_INVALIDARG);
    // Processing-instruction data containing "?>" is refused.
    EXPECT_TRUE(document.createProcessingInstruction("xml-stylesheet", "a?>b").IsNull());
    // A target that differs from xml only in case is refused. An xml target without version data,
    // on the next line, is refused too.
    EXPECT_TRUE(document.createProcessingInstruction("XmL", "x").IsNull());
    EXPECT_TRUE(document.createProcessingInstruction("xml", "encoding='x'").IsNull());   // no version
}

// text() joins the text of all descendants in document order, CDATA included: 1, 2, 3, 4 gives
// "1234".
TEST(XmlTree, TextReadsAllDescendantsAndSetTextReplacesChildren)
{
    CXmlDocument document;
    ASSERT_TRUE(document.loadXML("<a>1<b>2<c>3</c></b><![CDATA[4]]></a>"));
    CXmlElement a = document.documentElement();
    EXPECT_EQ(a.text(), "1234");
    // setText replaces every child (the text, element b and the CDATA section) with one text node,
    // and xml() escapes &, < and > in it.
    ASSERT_EQ(a.setText("neu & <anders>"), S_OK);
    EXPECT_EQ(a.childNodes().length(), 1);
    EXPECT_EQ(a.firstChild().nodeType(), NODE_TEXT);
    EXPECT_EQ(document.xml(), "<a>neu &amp; &lt;anders&gt;</a>");
    // Empty text leaves no child at all, rather than an empty text node.
    ASSERT_EQ(a.setText(""), S_OK);
    EXPECT_TRUE(a.firstChild().IsNull());
}

TEST(XmlTree, AttributesReadWriteAndRemove)
{
    CXmlDocument document;
    ASSERT_TRUE(document.loadXML("<a id='7'/>"));
    CXmlElement a = document.documentElement();
    EXPECT_EQ(a.getAttribute("id"), "7");
    EXPECT_TRUE(a.HasAttribute("id"));
    // A missing attribute reads as the empty string, so only HasAttribute tells it apart from an
    // empty value.
    EXPECT_EQ(a.getAttribute("missing"), "");
    EXPECT_FALSE(a.HasAttribute("missing"));
    EXPECT_EQ(a.setAttribute("id", "8"), S_OK);
    // A value holding both quote kinds, < and & must survive serialization and the re-parse
    // checked at the end.
    EXPECT_EQ(a.setAttribute("q", "\"'<&"), S_OK);
    EXPECT_EQ(a.getAttribute("q"), "\"'<&");
    EXPECT_EQ(a.removeAttribute("id"), S_OK);
    EXPECT_FALSE(a.HasAttribute("id"));

    CXmlDocument reparsed;
    ASSERT_TRUE(reparsed.loadXML(document.xml()));
    EXPECT_EQ(CXmlElement(reparsed.documentElement()).getAttribute("q"), "\"'<&");
}

// One table pairs each node kind with its DOM node name. A null handle reports NODE_INVALID and an
// empty name.
TEST(XmlTree, NodeKindsAndNames)
{
    CXmlDocument document;
    ASSERT_TRUE(document.loadXML("<?xml version='1.0'?><?style a?><!--c--><r a='1'>t<![CDATA[d]]></r>"));
    struct Case
    {
        CXmlNode node;
        DOMNodeType type;
        const char* name;
    };
    const CXmlNode root = document.documentElement();
    const Case cases[] = {
        {document, NODE_DOCUMENT, "#document"},
        {document.firstChild(), NODE_PROCESSING_INSTRUCTION, "xml"},
        {document.firstChild().nextSibling(), NODE_PROCESSING_INSTRUCTION, "style"},
        {document.selectSingleNode("/comment()"), NODE_COMMENT, "#comment"},
        {root, NODE_ELEMENT, "r"},
        {root.firstChild(), NODE_TEXT, "#text"},
        {root.lastChild(), NODE_CDATA_SECTION, "#cdata-section"},
        {root.selectSingleNode("@a"), NODE_ATTRIBUTE, "a"},
        {CXmlNode(), NODE_INVALID, ""},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        EXPECT_EQ(each.node.nodeType(), each.type);
        EXPECT_EQ(each.node.nodeName(), each.name);
    }
    // An attribute node's text is its value, and xml() writes name="value" in double quotes even
    // though the source used single quotes.
    EXPECT_EQ(root.selectSingleNode("@a").text(), "1");
    EXPECT_EQ(root.selectSingleNode("@a").xml(), "a=\"1\"");
    // CXmlElement built from a non-element node, such as text or the document, is a null handle.
    EXPECT_TRUE(CXmlElement(root.firstChild()).IsNull());
    EXPECT_TRUE(CXmlElement(document).IsNull());
}

// After a reload, handles into the old content still read it, but those nodes can no longer be
// appended. Orphans created before the reload still can be.
TEST(XmlTree, HandlesOutliveAReload)
{
    CXmlDocument document;
    ASSERT_TRUE(document.loadXML("<old><child>alt</child></old>"));
    CXmlElement child = document.selectSingleNode("//child");
    CXmlElement orphan = document.createElement("orphan");
    ASSERT_TRUE(document.loadXML("<new/>"));

    // The old content stays readable through its handles but is no longer
    // the document's.
    EXPECT_EQ(child.text(), "alt");
    EXPECT_EQ(document.xml(), "<new/>");
    EXPECT_TRUE(document.documentElement().appendChild(child).IsNull());
    // Orphans belong to the document object and survive the reload.
    EXPECT_FALSE(document.documentElement().appendChild(orphan).IsNull());
    EXPECT_EQ(document.xml(), "<new><orphan/></new>");
}

// On a null handle every accessor answers with an empty value, and every mutator returns
// E_POINTER.
TEST(XmlTree, NullHandlesAnswerEmpty)
{
    CXmlNode node;
    CXmlElement element;
    EXPECT_TRUE(node.IsNull());
    EXPECT_FALSE(static_cast<bool>(node));
    EXPECT_EQ(node.text(), "");
    EXPECT_EQ(node.xml(), "");
    EXPECT_EQ(node.setText("x"), E_POINTER);
    EXPECT_TRUE(node.firstChild().IsNull());
    EXPECT_EQ(node.childNodes().length(), 0);
    // selectNodes on a null handle returns a list whose status is E_POINTER.
    EXPECT_EQ(node.selectNodes("*").GetStatus(), E_POINTER);
    EXPECT_EQ(element.setAttribute("a", "b"), E_POINTER);
    EXPECT_EQ(element.getAttribute("a"), "");
}

// appendElement and appendTextElement create the child and attach it at once. They return the new
// element or an HRESULT.
TEST(XmlTree, ElementsAppendInPlaceWithTheirText)
{
    CXmlDocument document;
    CXmlElement root = document.appendChild(document.createElement("Data"));
    CXmlElement row = root.appendElement("Row");
    ASSERT_FALSE(row.IsNull());
    // The text mixes non-ASCII bytes with markup characters. childText and selectSingleNode must
    // return it byte for byte.
    EXPECT_EQ(row.appendTextElement("Col1", "M\xFCller & <Co> \x80"), S_OK);
    EXPECT_EQ(row.appendTextElement("Col2", ""), S_OK);
    // A null text still adds the child, like an empty one, which is why four children are counted.
    EXPECT_EQ(row.appendTextElement("Col3", nullptr), S_OK);
    EXPECT_EQ(row.appendTextElement("1bad", "x"), E_INVALIDARG);
    EXPECT_EQ(CXmlElement().appendTextElement("Col1", "x"), E_POINTER);
    EXPECT_TRUE(row.appendElement("bad name").IsNull());
    // The second argument of appendElement becomes the new element's text.
    CXmlElement typed = row.appendElement("Col4", "1.50");
    EXPECT_EQ(typed.setAttribute("dt:dt", "r8"), S_OK);

    EXPECT_EQ(row.childText("Col1"), "M\xFCller & <Co> \x80");
    EXPECT_EQ(row.childText("Col2"), "");
    EXPECT_EQ(row.childText("Col4"), "1.50");
    // A missing child reads as empty text.
    EXPECT_EQ(row.childText("Missing"), "");
    EXPECT_EQ(row.childNodes().length(), 4);
    EXPECT_EQ(document.selectNodes("/Data/Row/Col4[@dt:dt='r8']").length(), 1);   // prefixed names as written
    EXPECT_EQ(document.selectSingleNode("/Data/Row/Col1").text(), "M\xFCller & <Co> \x80");

    // An element not yet in the document grows in place too and takes its
    // children along when appended.
    CXmlElement orphan = document.createElement("Extra");
    EXPECT_EQ(orphan.appendTextElement("A", "1"), S_OK);
    root.appendChild(orphan);
    EXPECT_EQ(document.selectSingleNode("/Data/Extra/A").text(), "1");
}

// Orphans of one document are unrelated: neither is the other's sibling, and the document still
// has no children.
TEST(XmlTree, OrphansAreNoSiblingsOfEachOther)
{
    CXmlDocument document;
    CXmlNode first = document.createElement("first");
    CXmlNode second = document.createElement("second");
    EXPECT_TRUE(first.nextSibling().IsNull());
    EXPECT_TRUE(second.previousSibling().IsNull());
    EXPECT_TRUE(document.firstChild().IsNull());
}
}
