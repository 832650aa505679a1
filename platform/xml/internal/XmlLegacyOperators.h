#pragma once

// Private to the XML module: the operators of the older pattern language
// ($eq$, $ieq$, $and$, ...) written as XPath 1.0.

#include <string>

// Copies `query` (UTF-8) into `xpath` with every legacy operator rewritten.
// The case-insensitive comparisons fold A-Z on both operands. False when the
// query uses an operator that has no XPath form here ($all$, $any$, ...) or
// one whose operand is missing.
bool XmlRewriteLegacyOperators(const std::string& query, std::string& xpath);
