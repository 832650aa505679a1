/*
 * Turns the results of CInputIBAN and CInputBIC into the int answers that dialog code expects.
 * Each check takes its argument by value, builds a fresh input object from it, calls Validate and
 * maps each failure to a string resource. IBAN and BIC failures go through AskStoreAnyway, and
 * creditor failures go to a plain notice. CalculateIbanDE is the one entry that computes a value
 * rather than checking one.
 */
#include "ident/BankIdentifierChecks.h"

#include "ident/CInputBIC.h"
#include "ident/CInputIBAN.h"
#include "ident/IdentStrings.h"
#include "platform/sys/MessageBox.h"

namespace
{
// Shows `reasonId` followed by the question whether to store the value;
// No is the default. 1 when the user answers Yes.
int AskStoreAnyway(UINT reasonId)
{
    const CString text = LoadIdentString(reasonId) + LoadIdentString(IDS_ASK_STORE_ANYWAY);
    return MessageBoxA(nullptr, text, nullptr, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) == IDYES ? 1 : 0;
}
}

int IsValidIBAN(CString iban)
{
    if (iban.IsEmpty())
        return 1;
    CInputIBAN input(iban);
    switch (input.Validate()) {
    case CInputIBAN::Valid: return 1;
    case CInputIBAN::InvalidLength: return AskStoreAnyway(IDS_IBAN_LENGTH);
    case CInputIBAN::InvalidCountryCode: return AskStoreAnyway(IDS_IBAN_COUNTRY);
    case CInputIBAN::InvalidCheckDigits: return AskStoreAnyway(IDS_IBAN_CHECKSUM);
    }
    // Reached only when Validate returns a value that none of the cases names.
    return 0;
}

int IsValidBIC(CString bic)
{
    if (bic.IsEmpty())
        return 1;
    CInputBIC input(bic);
    switch (input.Validate()) {
    case CInputBIC::Valid: return 1;
    case CInputBIC::InvalidLength: return AskStoreAnyway(IDS_BIC_LENGTH);
    case CInputBIC::InvalidCountryCode: return AskStoreAnyway(IDS_BIC_COUNTRY);
    }
    return 0;
}

int IsValidCreditorID(CString id)
{
    if (id.IsEmpty())
        return 1;
    // Without the business code (places five to seven) the identifier is
    // built like an IBAN.
    CInputIBAN input(id.Left(4) + id.Mid(7));
    UINT reasonId = 0;
    // Example: "DE98ZZZ09999999999" is checked as "DE9809999999999", fifteen characters, which is
    // the shortest length Validate accepts.
    switch (input.Validate()) {
    case CInputIBAN::Valid: return 1;
    case CInputIBAN::InvalidLength: reasonId = IDS_CREDITOR_LENGTH; break;
    case CInputIBAN::InvalidCountryCode: reasonId = IDS_CREDITOR_COUNTRY; break;
    case CInputIBAN::InvalidCheckDigits: reasonId = IDS_CREDITOR_CHECKSUM; break;
    }
    MessageBoxA(nullptr, LoadIdentString(reasonId), nullptr, MB_OK | MB_ICONINFORMATION);
    return 0;
}

int CalculateIbanDE(CString bankCode, CString account, CString& iban)
{
    CInputIBAN input;
    const CInputIBAN::CalculationErr result = input.Calculate("DE", bankCode, account, nullptr, nullptr);
    // Calculate empties the value before any check, so a failed calculation hands back the empty
    // string.
    iban = static_cast<const char*>(input);
    return result == CInputIBAN::Calculated ? 1 : 0;
}
