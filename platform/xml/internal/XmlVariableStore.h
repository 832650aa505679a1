#pragma once

// Private to the XML module: the variable values behind CXmlVariables.
#include <pugixml.hpp>

struct XmlVariableStore
{
    pugi::xpath_variable_set set;
};
