// vxident: checks bank and tax identifiers and prints a verdict per line.
//
//   vxident [COMMAND...]        commands from the arguments
//   vxident < file              one command per line from standard input
//   vxident --help | -h         the usage text
//
// Commands:
//   iban IBAN                   IBAN (blanks inside are ignored)
//   bic BIC                     BIC
//   ci ID                       SEPA creditor identifier
//   etin check ETIN             eTIN form and check letter
//   etin calc LAST FIRST DATE   eTIN of a person (DATE as YYYYMMDD)
//   iban-de BLZ ACCOUNT         German IBAN of a bank code and account number
//   countries                   the built-in country table
//
// On standard input a value with blanks (a name) is written in double quotes;
// the values of iban, bic and ci may be written in groups. The exit status is
// 0 when every identifier was valid, 1 when one was not, 2 for a command that
// could not be read. Text is UTF-8 on both sides.
#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "ident/CCountryCodes.h"
#include "ident/CInputBIC.h"
#include "ident/CInputIBAN.h"
#include "ident/CeTINcalc.h"
#include "ident/IdentStrings.h"
#include "platform/core/CStringList.h"
#include "platform/core/Cp1252.h"
#include "platform/sys/CodePage.h"

namespace
{
enum class Verdict
{
    Valid,
    Invalid,
    Unreadable,
};

using Words = std::vector<std::string>;   // UTF-8

CString FromTerminal(const std::string& utf8)
{
    return CString(vx::cp1252::FromUtf8(utf8));
}

std::string ToTerminal(const CString& text)
{
    return vx::cp1252::ToUtf8(text.View());
}

std::string Joined(const Words& words, std::size_t from, const char* separator)
{
    std::string out;
    for (std::size_t i = from; i < words.size(); ++i) {
        if (i > from)
            out += separator;
        out += words[i];
    }
    return out;
}

std::string WithoutBlanks(const std::string& text)
{
    std::string out;
    for (char ch : text) {
        if (ch != ' ' && ch != '\t')
            out += ch;
    }
    return out;
}

Verdict Report(const std::string& subject, bool valid, const CString& detail)
{
    if (valid)
        std::cout << subject << ": " << (detail.IsEmpty() ? std::string("g\xC3\xBCltig") : ToTerminal(detail)) << "\n";
    else
        std::cout << subject << ": ung\xC3\xBCltig: " << ToTerminal(detail) << "\n";
    return valid ? Verdict::Valid : Verdict::Invalid;
}

Verdict CheckIban(const std::string& value)
{
    CInputIBAN iban(FromTerminal(value));
    switch (iban.Validate()) {
    case CInputIBAN::Valid: return Report("iban " + value, true, CString());
    case CInputIBAN::InvalidLength: return Report("iban " + value, false, LoadIdentString(IDS_IBAN_LENGTH));
    case CInputIBAN::InvalidCountryCode: return Report("iban " + value, false, LoadIdentString(IDS_IBAN_COUNTRY));
    case CInputIBAN::InvalidCheckDigits: break;
    }
    return Report("iban " + value, false, LoadIdentString(IDS_IBAN_CHECKSUM));
}

Verdict CheckBic(const std::string& value)
{
    CInputBIC bic(FromTerminal(value));
    switch (bic.Validate()) {
    case CInputBIC::Valid: return Report("bic " + value, true, CString());
    case CInputBIC::InvalidLength: return Report("bic " + value, false, LoadIdentString(IDS_BIC_LENGTH));
    case CInputBIC::InvalidCountryCode: break;
    }
    return Report("bic " + value, false, LoadIdentString(IDS_BIC_COUNTRY));
}

Verdict CheckCreditorId(const std::string& value)
{
    // As the dialog check does: without the business code, like an IBAN.
    const CString id = FromTerminal(value);
    CInputIBAN iban(id.Left(4) + id.Mid(7));
    switch (iban.Validate()) {
    case CInputIBAN::Valid: return Report("ci " + value, true, CString());
    case CInputIBAN::InvalidLength: return Report("ci " + value, false, LoadIdentString(IDS_CREDITOR_LENGTH));
    case CInputIBAN::InvalidCountryCode: return Report("ci " + value, false, LoadIdentString(IDS_CREDITOR_COUNTRY));
    case CInputIBAN::InvalidCheckDigits: break;
    }
    return Report("ci " + value, false, LoadIdentString(IDS_CREDITOR_CHECKSUM));
}

Verdict CheckEtin(const std::string& value)
{
    CString message;
    const bool valid = CeTINcalc().CheckETIN(FromTerminal(value), message) == 1;
    return Report("etin check " + value, valid, valid ? CString() : message);
}

// The eTIN holds the month as a letter and the day as two digits; a month or
// day that does not exist is replaced there (A, 01). The user is told.
void WarnAboutReplacedDate(const std::string& date)
{
    auto number = [&date](std::size_t at) {
        const bool digits = date[at] >= '0' && date[at] <= '9' && date[at + 1] >= '0' && date[at + 1] <= '9';
        return digits ? (date[at] - '0') * 10 + (date[at + 1] - '0') : -1;
    };
    const int month = number(4);
    const int day = number(6);
    if (month < 1 || month > 12)
        std::cerr << "vxident: Warnung: Den Monat \"" << date.substr(4, 2)
                  << "\" gibt es nicht; die eTIN enth\xC3\xA4lt daf\xC3\xBCr A (Januar).\n";
    if (day < 1 || day > 31)
        std::cerr << "vxident: Warnung: Den Tag \"" << date.substr(6, 2)
                  << "\" gibt es nicht; die eTIN enth\xC3\xA4lt daf\xC3\xBCr 01.\n";
}

Verdict CalcEtin(const std::string& last, const std::string& first, const std::string& date)
{
    const std::string subject = "etin calc " + last + " " + first + " " + date;
    const CString etin = CeTINcalc().CalcETIN(FromTerminal(last), FromTerminal(first), FromTerminal(date));
    if (!etin.IsEmpty()) {
        WarnAboutReplacedDate(date);
        return Report(subject, true, etin);
    }
    if (vx::IsMultiByteCodePageActive())
        return Report(subject, false, LoadIdentString(IDS_ETIN_MULTIBYTE));
    return Report(subject, false, "Das Geburtsdatum muss die Form JJJJMMTT haben.");
}

Verdict CalcIbanDE(const std::string& bankCode, const std::string& account)
{
    const std::string subject = "iban-de " + bankCode + " " + account;
    CInputIBAN iban;
    switch (iban.Calculate("DE", FromTerminal(bankCode), FromTerminal(account), nullptr, nullptr)) {
    case CInputIBAN::Calculated: return Report(subject, true, CString(static_cast<const char*>(iban)));
    case CInputIBAN::InvalidBankCode: return Report(subject, false, "Die Bankleitzahl muss aus genau acht Ziffern bestehen.");
    case CInputIBAN::InvalidAccountNumber:
        return Report(subject, false, "Die Kontonummer muss aus einer bis zehn Ziffern bestehen.");
    case CInputIBAN::InvalidCountryArgument:
    case CInputIBAN::UnsupportedCountry: break;
    }
    return Report(subject, false, "Die L\xE4ndertabelle kennt Deutschland nicht.");
}

Verdict ListCountries()
{
    const CCountryCodes table(CCountryCodes::BuiltInXml());
    CStringList codes;
    table.GetAlpha2Codes(codes);
    for (POSITION pos = codes.GetHeadPosition(); pos;) {
        const CString code = codes.GetNext(pos);
        char number[8];
        std::snprintf(number, sizeof number, "%03d", table.GetNumericCodeByAlpha2Code(code));
        std::cout << code.GetString() << " " << number << " " << ToTerminal(table.GetNameByAlpha2Code(code)) << "\n";
    }
    return Verdict::Valid;
}

Verdict Unreadable(const std::string& what)
{
    std::cerr << "vxident: " << what << "\n";
    return Verdict::Unreadable;
}

// Runs the command at `words[pos]` and moves `pos` past its operands. With
// `restOfLine` the value of iban, bic and ci is all the remaining words.
Verdict RunCommand(const Words& words, std::size_t& pos, bool restOfLine)
{
    const std::string command = words[pos++];
    const std::size_t left = words.size() - pos;
    auto take = [&](std::size_t count) {
        Words operands(words.begin() + static_cast<long>(pos), words.begin() + static_cast<long>(pos + count));
        pos += count;
        return operands;
    };
    if (command == "iban" || command == "bic" || command == "ci") {
        if (left == 0)
            return Unreadable(command + ": der Wert fehlt");
        const std::string value = WithoutBlanks(restOfLine ? Joined(take(left), 0, "") : take(1)[0]);
        return command == "iban" ? CheckIban(value) : command == "bic" ? CheckBic(value) : CheckCreditorId(value);
    }
    if (command == "etin") {
        if (left >= 2 && words[pos] == "check") {
            const Words operands = take(2);
            return CheckEtin(operands[1]);
        }
        if (left >= 4 && words[pos] == "calc") {
            const Words operands = take(4);
            return CalcEtin(operands[1], operands[2], operands[3]);
        }
        return Unreadable("etin: erwartet \"check ETIN\" oder \"calc NAME VORNAME JJJJMMTT\"");
    }
    if (command == "iban-de") {
        if (left < 2)
            return Unreadable("iban-de: erwartet BLZ und Kontonummer");
        const Words operands = take(2);
        return CalcIbanDE(operands[0], operands[1]);
    }
    if (command == "countries")
        return ListCountries();
    return Unreadable("unbekannter Befehl: " + command);
}

// Words of a line; double quotes group words with blanks.
Words SplitLine(const std::string& line)
{
    Words words;
    std::string current;
    bool quoted = false;
    bool inWord = false;
    for (char ch : line) {
        if (ch == '"') {
            quoted = !quoted;
            inWord = true;
        } else if ((ch == ' ' || ch == '\t' || ch == '\r') && !quoted) {
            if (inWord)
                words.push_back(current);
            current.clear();
            inWord = false;
        } else {
            current += ch;
            inWord = true;
        }
    }
    if (inWord)
        words.push_back(current);
    return words;
}

int ExitStatus(bool anyInvalid, bool anyUnreadable)
{
    return anyUnreadable ? 2 : anyInvalid ? 1 : 0;
}

void PrintUsage()
{
    std::cout << "Aufruf: vxident [BEFEHL...]\n"
                 "        vxident < DATEI\n"
                 "\n"
                 "Pr\xC3\xBC" "ft Bank- und Steuerkennungen und gibt je Befehl ein Urteil aus. Ohne Befehle\n"
                 "liest vxident einen Befehl je Zeile von der Standardeingabe; dort stehen Werte\n"
                 "mit Leerzeichen (Namen) in doppelten Anf\xC3\xBChrungszeichen.\n"
                 "\n"
                 "Befehle:\n"
                 "  iban IBAN                          IBAN pr\xC3\xBC" "fen (Leerzeichen z\xC3\xA4hlen nicht)\n"
                 "  bic BIC                            BIC pr\xC3\xBC" "fen\n"
                 "  ci ID                              Gl\xC3\xA4ubiger-Identifikationsnummer pr\xC3\xBC" "fen\n"
                 "  etin check ETIN                    eTIN auf Form und Pr\xC3\xBC" "fbuchstaben pr\xC3\xBC" "fen\n"
                 "  etin calc NAME VORNAME JJJJMMTT    eTIN einer Person berechnen\n"
                 "  iban-de BLZ KONTONUMMER            deutsche IBAN berechnen\n"
                 "  countries                          die eingebaute L\xC3\xA4ndertabelle zeigen\n"
                 "  -h, --help                         diese Hilfe zeigen\n"
                 "\n"
                 "Exit-Status: 0 alles g\xC3\xBCltig, 1 etwas ung\xC3\xBCltig, 2 ein Befehl war nicht lesbar.\n";
}
}

int main(int argc, char** argv)
{
    bool anyInvalid = false;
    bool anyUnreadable = false;
    auto note = [&](Verdict verdict) {
        anyInvalid |= verdict == Verdict::Invalid;
        anyUnreadable |= verdict == Verdict::Unreadable;
    };

    if (argc > 1 && (std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h")) {
        PrintUsage();
        return 0;
    }
    if (argc > 1) {
        const Words words(argv + 1, argv + argc);
        for (std::size_t pos = 0; pos < words.size();) {
            const Verdict verdict = RunCommand(words, pos, false);
            note(verdict);
            if (verdict == Verdict::Unreadable)
                break;   // the rest cannot be split into commands reliably
        }
        return ExitStatus(anyInvalid, anyUnreadable);
    }

    // A user who started it without arguments at a terminal learns what it
    // waits for.
    if (::isatty(STDIN_FILENO))
        std::cerr << "vxident: liest Befehle von der Standardeingabe, einen je Zeile (Ende mit Strg+D; "
                     "Hilfe: vxident --help)\n";
    std::string line;
    while (std::getline(std::cin, line)) {
        const Words words = SplitLine(line);
        if (words.empty() || words[0][0] == '#')
            continue;
        std::size_t pos = 0;
        note(RunCommand(words, pos, true));
        if (pos < words.size())
            note(Unreadable("\xC3\xBC" "berz\xC3\xA4hlige Angaben: " + Joined(words, pos, " ")));
    }
    return ExitStatus(anyInvalid, anyUnreadable);
}
