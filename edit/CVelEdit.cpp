/*
 * Holds the masked edit's text model. SetMask turns the mask into m_strMask: one character per
 * position, each placeholder from m_strMaskChars stored as its code plus 128, and literals kept as
 * they are. m_strData has the same length, with literals copied and the prompt character at every
 * empty input position. GetNextDataPos and GetPrevDataPos step over literals. PushChar and
 * PullChar shift input characters right and left, and SetData and GetData convert between plain
 * strings and input positions. Length is the mask length, so SetMask must run before the data
 * calls can do anything.
 */
#include <algorithm>
#include <cstring>

#include "edit/CVelEdit.h"
#include "platform/ui/Ui.h"

// The text model: mask language, working text, display text, PushChar and
// PullChar, SetData and GetData. Nothing here needs a window; redraws only
// happen when one is attached.

IMPLEMENT_DYNAMIC(CVelEdit, CWnd)

CString CVelEdit::m_strMaskChars = "9ANLUX";
char CVelEdit::m_cDez = ',';
char CVelEdit::m_cSeparator = '.';
char CVelEdit::m_cDateSep = '.';
char CVelEdit::m_cTimeSep = ':';
// The base class's insert mode is one flag shared by every instance, and it starts in insert mode.
int CVelEdit::s_bInsertMode = 1;

namespace
{
bool IsAsciiLetter(unsigned char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsDigit(unsigned char c)
{
    return c >= '0' && c <= '9';
}

char ToUpperAscii(char c)
{
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

char ToLowerAscii(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}
}

CVelEdit::CVelEdit() = default;

CVelEdit::~CVelEdit()
{
    // The window goes while the object is still a CVelEdit, so its last
    // messages (focus loss) reach our handlers and not a half-destroyed one.
    if (m_hWnd != nullptr && ::IsWindow(m_hWnd))
        DestroyWindow();
}

// InsertMode and SetInsertMode both store 0 or 1 in the same shared flag.
void CVelEdit::InsertMode(int insert)
{
    s_bInsertMode = insert ? 1 : 0;
}

void CVelEdit::SetInsertMode(int insert)
{
    s_bInsertMode = insert ? 1 : 0;
}

int CVelEdit::GetInsertMode()
{
    return s_bInsertMode;
}

// ---- Mask --------------------------------------------------------------------

int CVelEdit::SetMask(const char* mask, int skipNumericPreparation)
{
    // A null mask counts as an empty one.
    CString text = mask != nullptr ? mask : "";

    // Dates take ten free positions unless the short form with a two-digit
    // year is asked for; the date controls format the text themselves.
    if (m_nType == TypeDate || m_nType == TypeBirthDate) {
        // Only exactly "XXXXXX" survives; any other date mask, such as "99.99.9999", becomes ten
        // X.
        if (text != "XXXXXX")
            text = "XXXXXXXXXX";
    } else if (m_nType == TypeTime) {
        // A time mask becomes at least five X; a longer one keeps its length, so "99:99:99"
        // becomes eight X.
        text = text.GetLength() > 5 ? CString('X', text.GetLength()) : CString("XXXXX");
    }

    const bool numeric = m_nType == TypeAmount || m_nType == TypeInteger;
    if (numeric && !skipNumericPreparation) {
        if (text.IsEmpty())
            text = m_nType == TypeAmount ? "9999999999,99" : "XXXXXXXXXX";
        if (m_nType == TypeAmount) {
            // The last ',' or '.' splits the places: "9999999999,99" has it at 10, giving m_nVK 10
            // and m_nNK 13 - 10 - 1 = 2.
            const int separator = std::max(text.ReverseFind(','), text.ReverseFind('.'));
            if (separator < 0) {
                m_nNK = 0;
                m_nVK = text.GetLength();
            } else {
                m_nVK = separator;
                m_nNK = text.GetLength() - separator - 1;
            }
        } else {
            m_nVK = text.GetLength();
        }
        // One position more than given, for the sign.
        text = CString('X', text.GetLength() + 1);
    }

    m_strMaskText = text;
    // Parsing has to come first, because BuildDisplayStr and Length read m_strMask.
    ParseMaskString(text);
    BuildDisplayStr(m_strMask, m_strData);
    m_nCaret = m_nSelStart = m_nSelEnd = 0;
    RefreshDisplay(1);
    return 1;
}

void CVelEdit::GetMask(CString& mask) const
{
    mask = m_strMaskText;
}

void CVelEdit::ParseMaskString(CString& maskText)
{
    CString parsed;
    const int length = maskText.GetLength();
    for (int i = 0; i < length; ++i) {
        char c = maskText[i];
        // '/' escapes the next character as a literal; a '/' at the very end has nothing to escape
        // and falls through to the branches below.
        if (c == '/' && i + 1 < length) {
            c = maskText[++i];
            // A literal above 127 that would read as an input position is
            // kept as a neutral mark instead of silently becoming one.
            if (!IsMaskLiteral(c))
                c = '_';
            parsed += c;
        } else if (m_strMaskChars.Find(c) >= 0) {
            // A placeholder is stored 128 higher, so '9' (57) becomes 185 and can no longer be
            // taken for a literal.
            parsed += static_cast<char>(static_cast<unsigned char>(c) + 128);
        } else {
            if (!IsMaskLiteral(c))
                c = '_';
            parsed += c;
        }
    }
    m_strMask = parsed;
}

int CVelEdit::IsMaskLiteral(char ch)
{
    const auto c = static_cast<unsigned char>(ch);
    if (c < 128)
        return 1;
    // Characters above 127 are literals too, unless they encode a placeholder.
    return m_strMaskChars.Find(static_cast<char>(c - 128)) < 0 ? 1 : 0;
}

void CVelEdit::BuildDisplayStr(CString& mask, CString& out)
{
    out.Empty();
    for (int i = 0; i < mask.GetLength(); ++i)
        out += IsMaskLiteral(mask[i]) ? mask[i] : m_cPrompt;
}

bool CVelEdit::IsInputPos(int position)
{
    // Out-of-range positions count as not input, so callers may pass -1 or Length().
    return position >= 0 && position < Length() && !IsMaskLiteral(m_strMask[position]);
}

// ---- Characters --------------------------------------------------------------

int CVelEdit::IsCharValid(UINT position, char& ch, const CString& mask)
{
    // NUL, or a position past the mask, is rejected.
    if (ch == 0 || position >= static_cast<UINT>(mask.GetLength()))
        return 0;
    const char slot = mask[static_cast<int>(position)];
    if (IsMaskLiteral(slot))
        return 0;
    const auto c = static_cast<unsigned char>(ch);
    switch (static_cast<char>(static_cast<unsigned char>(slot) - 128)) {
    case '9':
        return IsDigit(c) ? 1 : 0;
    case 'A':
        return IsAsciiLetter(c) ? 1 : 0;
    case 'L':
        if (!IsAsciiLetter(c))
            return 0;
        // ch is a reference, so the caller stores the case-converted character.
        ch = ToLowerAscii(ch);
        return 1;
    case 'U':
        if (!IsAsciiLetter(c))
            return 0;
        ch = ToUpperAscii(ch);
        return 1;
    case 'N':
        return IsAsciiLetter(c) || IsDigit(c) ? 1 : 0;
    case 'X':
        return 1;
    default:
        return 0;
    }
}

// ---- Positions ---------------------------------------------------------------

int CVelEdit::GetNextDataPos(int position)
{
    const int length = Length();
    // Returns -1 for a position out of range, and Length() when no input position follows; -1
    // finds the first input position.
    if (position < -1 || position > length)
        return -1;
    for (int i = position + 1; i < length; ++i)
        if (IsInputPos(i))
            return i;
    return length;
}

int CVelEdit::GetPrevDataPos(int position)
{
    for (int i = std::min(position, Length()) - 1; i >= 0; --i)
        if (IsInputPos(i))
            return i;
    return -1;
}

int CVelEdit::FindLastFilledDataPos(int position)
{
    // Returns the last input position at or before position that holds something other than the
    // prompt, or -1 when all are empty.
    for (int i = std::min(position, Length() - 1); i >= 0; --i)
        if (IsInputPos(i) && m_strData[i] != m_cPrompt)
            return i;
    return -1;
}

// Base hook that skips nothing.
int CVelEdit::SkipDataPos(int)
{
    return 0;
}

void CVelEdit::ClearDataRange(int from, int to)
{
    from = std::max(from, 0);
    to = std::min(to, Length());
    for (int i = from; i < to; ++i)
        if (IsInputPos(i))
            m_strData.SetAt(i, m_cPrompt);
}

// ---- Inserting and deleting ----------------------------------------------------

int CVelEdit::PushChar(int position, char ch, int redraw)
{
    // A literal position moves on to the next input position; with none left, the call fails.
    if (!IsInputPos(position))
        position = GetNextDataPos(position);
    if (!IsInputPos(position))
        return 0;
    const int last = GetPrevDataPos(Length());
    // A filled last input position means the field is full. Example: mask "99.99", data "12.3 ",
    // PushChar(0,'9') moves 3 to 4, 1 to 3 and 0 to 1, then stores '9', giving "91.23".
    if (last < 0 || m_strData[last] != m_cPrompt)
        return 0;   // no room

    // Every input character from the last filled one down to the insertion
    // point moves one input position to the right; literals stay.
    int from = FindLastFilledDataPos(last);
    // Working from the back means each character moves before its place is overwritten.
    while (from >= position) {
        m_strData.SetAt(GetNextDataPos(from), m_strData[from]);
        from = GetPrevDataPos(from);
    }
    m_strData.SetAt(position, ch);
    if (redraw)
        RefreshDisplay(1);
    return 1;
}

int CVelEdit::PullChar(int source, int target, int undo)
{
    const int length = Length();
    if (target < 0 || source < 0 || target > length || source > length)
        return 0;
    // A literal target moves forward; it fails if that passes the source.
    if (target < length && !IsInputPos(target)) {
        target = GetNextDataPos(target);
        if (target > source)
            return 0;
    }
    if (source < length && !IsInputPos(source))
        source = GetNextDataPos(source);
    // Only shifts to the left; equal or reversed positions fail.
    if (target >= source)
        return 0;
    if (undo)
        TakeUndoSnapshot();

    int write = target;
    // Copies each input character from the source onward to the next write position: "91.23" with
    // PullChar(1,0) becomes "12.3", and the loop below empties the tail to "12.3 ".
    for (int read = source; read < length; read = GetNextDataPos(read)) {
        m_strData.SetAt(write, m_strData[read]);
        write = GetNextDataPos(write);
    }
    for (; write < length; write = GetNextDataPos(write))
        m_strData.SetAt(write, m_cPrompt);
    return 1;
}

void CVelEdit::TakeUndoSnapshot()
{
    // CanUndo reports a step while either snapshot is non-empty.
    m_strUndoMask = m_strMask;
    m_strUndoData = m_strData;
}

// ---- Data --------------------------------------------------------------------

int CVelEdit::SetData(CString& text, int start, int insert, int skipBlanks)
{
    return SetData(static_cast<const char*>(text), start, insert, skipBlanks);
}

int CVelEdit::SetData(const char* text, int start, int insert, int skipBlanks)
{
    const int length = Length();
    // Nothing is written before a mask is set or when start is past the end.
    if (length == 0 || text == nullptr || start < 0 || start >= length)
        return 0;
    // Only a write from position 0 empties the field first; any other start writes over what is
    // there.
    if (start == 0)
        BuildDisplayStr(m_strMask, m_strData);
    int position = IsInputPos(start) ? start : GetNextDataPos(start);
    if (position >= length)
        return 0;

    // Invalid characters are dropped without using a position: "12a34" in mask "99.99" gives
    // "12.34". A prompt character in the text leaves its place empty unless skipBlanks is set.
    for (const char* p = text; *p != 0 && position < length; ++p) {
        char ch = *p;
        if (IsCharValid(static_cast<UINT>(position), ch, m_strMask)) {
            // In insert mode a full field drops the character silently, because PushChar's result
            // is not checked.
            if (insert)
                PushChar(position, ch, 0);
            else
                m_strData.SetAt(position, ch);
            position = GetNextDataPos(position);
        } else if (!skipBlanks && ch == m_cPrompt) {
            // An empty place in the text leaves the position empty.
            position = GetNextDataPos(position);
        }
    }
    RefreshDisplay(1);
    return 1;
}

int CVelEdit::GetData(CString& data, int trim) const
{
    data.Empty();
    // const_cast is needed because IsInputPos is non-const.
    auto* self = const_cast<CVelEdit*>(this);
    for (int i = 0; i < Length(); ++i) {
        if (!self->IsInputPos(i))
            continue;
        const char c = m_strData[i];
        // Literals are left out and empty places become blanks, so "1 .34" reads as "1 34".
        data += c == m_cPrompt ? ' ' : c;
    }
    // Empty places have become blanks above, so trimming removes trailing
    // blanks whatever the prompt character is.
    if (trim)
        data.TrimRight(' ');
    return data.GetLength();
}

int CVelEdit::GetData(char* buffer, int size, int trim) const
{
    if (buffer == nullptr || size < 1)
        return 0;
    CString data;
    GetData(data, trim);
    // Truncated to size - 1 characters and always NUL-terminated.
    const int count = std::min(data.GetLength(), size - 1);
    std::memcpy(buffer, static_cast<const char*>(data), static_cast<size_t>(count));
    buffer[count] = 0;
    return count;
}

void CVelEdit::GetString(CString& data) const
{
    // Unlike GetData, this returns literals and prompt characters too.
    data = m_strData;
}

void CVelEdit::GetText(CString& text) const
{
    text = m_strDisplay;
}

int CVelEdit::GetText(char* buffer, int size) const
{
    if (buffer == nullptr || size < 1)
        return 0;
    const int count = std::min(m_strDisplay.GetLength(), size - 1);
    std::memcpy(buffer, static_cast<const char*>(m_strDisplay), static_cast<size_t>(count));
    buffer[count] = 0;
    return count;
}

void CVelEdit::ClearData()
{
    BuildDisplayStr(m_strMask, m_strData);
    // Redraws only when a window is attached.
    RefreshDisplay(m_hWnd != nullptr ? 1 : 0);
}

void CVelEdit::SetPromptChar(char prompt)
{
    // A NUL prompt is ignored.
    if (prompt == 0)
        return;
    // Input positions still showing the old prompt take the new one; literals are untouched.
    for (int i = 0; i < Length(); ++i)
        if (IsInputPos(i) && m_strData[i] == m_cPrompt)
            m_strData.SetAt(i, prompt);
    m_cPrompt = prompt;
    RefreshDisplay(1);
}

void CVelEdit::RefreshDisplay(int redraw)
{
    // The base display is the working text as it stands; derived controls override this to format
    // it.
    m_strDisplay = m_strData;
    if (redraw && m_hWnd != nullptr && ::IsWindow(m_hWnd)) {
        Invalidate(FALSE);
        UpdateCaret();
    }
}

// ---- Hooks of the derived controls ------------------------------------------

void CVelEdit::DynMaske() {}

// Base hooks do nothing, and IsDataValid accepts any text.
void CVelEdit::Inc(int) {}

int CVelEdit::IsDataValid(char*)
{
    return 1;
}

void CVelEdit::ParseAddInfo(CString&) {}
