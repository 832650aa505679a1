#pragma once

// Private to the XML module: the operators of the older pattern language
// ($eq$, $ieq$, $and$, ...) written as XPath 1.0.

#include <string>

// Copies `query` (UTF-8) into `xpath` with every legacy operator rewritten.
// The case-insensitive comparisons fold the letters of code page 1252 on
// both operands. False when the
// query uses an operator that has no XPath form here ($all$, $any$, ...) or
// one whose operand is missing.
bool XmlRewriteLegacyOperators(const std::string& query, std::string& xpath);

// Comparisons are typed as in the older pattern language: an operand compared
// with a date-time literal ('2023-12-31T00:00:00.000') compares as a date-time,
// so that other spellings of the same moment are equal and order holds; an
// operand that does not read as a date compares false. An operand put in
// order (<, <=, >, >=) against a text literal compares as text, character by
// character in the order of the code page. Numbers compare as numbers
// already. Copies `xpath` (UTF-8) into `typed` with those comparisons
// rewritten.
bool XmlRewriteTypedComparisons(const std::string& xpath, std::string& typed);
