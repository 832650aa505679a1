#pragma once

// DOM documents with XPath selection.
#include "platform/xml/CXmlParseError.h"
#include "platform/xml/CXmlVariables.h"
#include "platform/xml/CXmlNode.h"
#include "platform/xml/CXmlNodeList.h"
#include "platform/xml/CXmlElement.h"
#include "platform/xml/CXmlDocument.h"

// The names the callers' interfaces use for these types.
using IXMLDOMDocument = CXmlDocument;
using IXMLDOMNode = CXmlNode;
using IXMLDOMElement = CXmlElement;
using IXMLDOMNodeList = CXmlNodeList;
using IXMLDOMParseError = CXmlParseError;
