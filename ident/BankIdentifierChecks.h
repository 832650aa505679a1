#pragma once

#include "frame/VxToolExport.h"
#include "platform/core/CString.h"

// Checks for dialog code. Each validates its argument; on failure the user is
// told why in a German message box. IBAN and BIC ask whether to store the
// value anyway (Yes gives 1, No - the default - gives 0); an invalid creditor
// identifier is only reported and gives 0. An empty argument gives 1 without
// a box.
VXTOOL_API int IsValidIBAN(CString iban);
VXTOOL_API int IsValidBIC(CString bic);
// The SEPA creditor identifier: its three-character business code (places
// five to seven) is left out and the rest checked like an IBAN.
VXTOOL_API int IsValidCreditorID(CString id);

// The German IBAN of a bank code and account number into `iban` (the empty
// string on failure); 1 on success, else 0. No box is shown.
VXTOOL_API int CalculateIbanDE(CString bankCode, CString account, CString& iban);
