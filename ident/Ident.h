#pragma once

// Business identifiers: country table, IBAN, BIC, creditor identifier, eTIN.
#include "ident/CCountryCodes.h"
#include "ident/CInputIBAN.h"
#include "ident/CInputBIC.h"
#include "ident/BankIdentifierChecks.h"
#include "ident/CeTINcalc.h"
#include "ident/IdentStrings.h"
