#include "ident/CeTINcalc.h"

#include "ident/IdentStrings.h"
#include "platform/sys/CodePage.h"

namespace
{
bool IsDigit(char ch)
{
    return ch >= '0' && ch <= '9';
}

bool IsUpperLetter(char ch)
{
    return ch >= 'A' && ch <= 'Z';
}

bool IsVowel(char ch)
{
    return ch == 'A' || ch == 'E' || ch == 'I' || ch == 'O' || ch == 'U';
}

// Scores of A-Z (digits score like the letter in the same row: 0 as A).
constexpr int kOddScores[26] = {1, 0, 5, 7, 9, 13, 15, 17, 19, 21, 2, 4, 18,
                                20, 11, 3, 6, 8, 12, 14, 16, 10, 22, 23, 24, 25};
constexpr int kEvenScores[26] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12,
                                 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25};

// The check letter over the first 13 characters, which are A-Z or 0-9.
char CheckLetter(const CString& text)
{
    int sum = 0;
    for (int i = 0; i < 13; ++i) {
        const char ch = text[i];
        const int row = IsDigit(ch) ? ch - '0' : ch - 'A';
        // Position i + 1 counts from 1: even indexes are odd positions.
        sum += (i % 2 == 0) ? kOddScores[row] : kEvenScores[row];
    }
    return static_cast<char>('A' + sum % 26);
}

// The two digits at `pos` as a number; -1 unless both are digits.
int TwoDigits(const CString& text, int pos)
{
    if (!IsDigit(text[pos]) || !IsDigit(text[pos + 1]))
        return -1;
    return (text[pos] - '0') * 10 + (text[pos + 1] - '0');
}

// Consonants from the front, then vowels from the back, then "X", until the
// part has `count` characters.
CString NamePart(const CString& name, int count)
{
    CString part;
    for (int i = 0; i < name.GetLength() && part.GetLength() < count; ++i) {
        if (!IsVowel(name[i]))
            part += name[i];
    }
    for (int i = name.GetLength() - 1; i >= 0 && part.GetLength() < count; --i) {
        if (IsVowel(name[i]))
            part += name[i];
    }
    while (part.GetLength() < count)
        part += 'X';
    return part;
}

// What a code page 1252 byte outside 0-9/A-Z becomes; null for bytes that are
// dropped. The bytes 0xA6/0xA8, 0xB4/0xB8, 0xBC/0xBD and 0xBE are those of
// Š/š, Ž/ž, Œ/œ and Ÿ in ISO 8859-15, as stored data has them.
const char* Spelling(unsigned char ch)
{
    switch (ch) {
    case 0xC0: case 0xC1: case 0xC2: case 0xC3: case 0xC5:
    case 0xE0: case 0xE1: case 0xE2: case 0xE3: case 0xE5:
        return "A";
    case 0xC4: case 0xE4: case 0xC6: case 0xE6:
        return "AE";
    case 0xC7: case 0xE7:
        return "C";
    case 0xD0: case 0xF0:
        return "D";
    case 0xC8: case 0xC9: case 0xCA: case 0xCB:
    case 0xE8: case 0xE9: case 0xEA: case 0xEB:
        return "E";
    case 0xCC: case 0xCD: case 0xCE: case 0xCF:
    case 0xEC: case 0xED: case 0xEE: case 0xEF:
        return "I";
    case 0xD1: case 0xF1:
        return "N";
    case 0xD2: case 0xD3: case 0xD4: case 0xD5: case 0xD8:
    case 0xF2: case 0xF3: case 0xF4: case 0xF5: case 0xF8:
        return "O";
    case 0xBC: case 0xBD: case 0xD6: case 0xF6:
        return "OE";
    case 0xA6: case 0xA8:
        return "S";
    case 0xDF:
        return "SS";
    case 0xD9: case 0xDA: case 0xDB: case 0xF9: case 0xFA: case 0xFB:
        return "U";
    case 0xDC: case 0xFC:
        return "UE";
    // ÿ is Ÿ (0x9F) once upper-cased.
    case 0xDD: case 0xBE: case 0xFD: case 0xFF: case 0x9F:
        return "Y";
    case 0xB4: case 0xB8:
        return "Z";
    default:
        return nullptr;
    }
}

void RemoveDigits(CString& name)
{
    CString letters;
    for (int i = 0; i < name.GetLength(); ++i) {
        if (!IsDigit(name[i]))
            letters += name[i];
    }
    name = letters;
}

void RemoveAndTrim(CString& name, const char* first, const char* second = nullptr)
{
    name.Replace(first, "");
    if (second)
        name.Replace(second, "");
    name.Trim();
}
}

CeTINcalc::CeTINcalc() = default;
CeTINcalc::~CeTINcalc() = default;
CeTINcalc& CeTINcalc::operator=(const CeTINcalc&) = default;

int CeTINcalc::ConvertSpecChars(CString& name)
{
    // 1. Upper case (umlauts included), no blanks at the ends.
    name.MakeUpper();
    name.Trim();

    // 2. Titles.
    name.Replace("DDR.", "");
    name.Replace("DR.", "");
    RemoveAndTrim(name, "PROF.");

    // 3. Name particles, wherever they stand.
    RemoveAndTrim(name, "VON ", " VON");
    RemoveAndTrim(name, "UND ", " UND");
    RemoveAndTrim(name, "ZU ", " ZU");
    RemoveAndTrim(name, "VAN ", " VAN");

    // 4./5. Letters spelled in A-Z; whatever is left outside 0-9 and A-Z goes.
    CString spelled;
    for (int i = 0; i < name.GetLength(); ++i) {
        const char ch = name[i];
        if (IsDigit(ch) || IsUpperLetter(ch))
            spelled += ch;
        else if (const char* spelling = Spelling(static_cast<unsigned char>(ch)))
            spelled += spelling;
    }
    name = spelled;
    return 1;
}

CString CeTINcalc::CalcETIN(CString lastName, CString firstName, CString birthDate)
{
    // 1. A year that is no number would put other characters into the
    //    eTIN, which no check letter covers.
    if (vx::IsMultiByteCodePageActive() || birthDate.GetLength() != 8 || TwoDigits(birthDate, 2) < 0)
        return CString();

    // 2. Normalised names, "SCH" counted as one consonant. Digits are no
    //    name letters: kept, they would put digits into the first eight
    //    places, and the check refuses such an eTIN.
    ConvertSpecChars(lastName);
    ConvertSpecChars(firstName);
    RemoveDigits(lastName);
    RemoveDigits(firstName);
    lastName.Replace("SCH", "Y");
    firstName.Replace("SCH", "Y");

    // 3.-4. Four characters of each name.
    CString etin = NamePart(lastName, 4) + NamePart(firstName, 4);

    // 5.-7. Year, month letter, day.
    etin += birthDate.Mid(2, 2);
    const int month = TwoDigits(birthDate, 4);
    etin += (month >= 1 && month <= 12) ? static_cast<char>('A' + month - 1) : 'A';
    const int day = TwoDigits(birthDate, 6);
    etin += (day >= 1 && day <= 31) ? birthDate.Mid(6, 2) : CString("01");

    // 8. Check letter.
    etin += CheckLetter(etin);
    return etin;
}

int CeTINcalc::CheckETIN(CString etin, CString& message)
{
    auto fail = [&message](UINT id) {
        message = LoadIdentString(id);
        return 0;
    };
    if (vx::IsMultiByteCodePageActive())
        return fail(IDS_ETIN_MULTIBYTE);
    if (etin.GetLength() != 14)
        return fail(IDS_ETIN_LENGTH);
    for (int i = 0; i < 14; ++i) {
        if (!IsDigit(etin[i]) && !IsUpperLetter(etin[i]))
            return fail(IDS_ETIN_SPECIAL_CHARS);
    }
    for (int i = 0; i < 8; ++i) {
        if (!IsUpperLetter(etin[i]))
            return fail(IDS_ETIN_LETTERS);
    }
    if (TwoDigits(etin, 8) < 0)
        return fail(IDS_ETIN_YEAR_DIGITS);
    if (etin[10] < 'A' || etin[10] > 'L')
        return fail(IDS_ETIN_MONTH_LETTER);
    const int day = TwoDigits(etin, 11);
    if (day < 1 || day > 31)
        return fail(IDS_ETIN_DAY);
    if (CheckLetter(etin) != etin[13])
        return fail(IDS_ETIN_CHECK_LETTER);
    return 1;
}
