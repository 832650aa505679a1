#pragma once

#include "frame/VxToolExport.h"
#include "platform/core/CString.h"
#include "platform/ui/CWnd.h"

// The mask-driven single-line edit that every formatted control of the
// library derives from. It keeps its own text model, paints its own text,
// caret and selection, and answers the standard edit messages itself.
//
// The class is spread over these files:
//   CVelEdit.cpp          mask language, working and display texts, PushChar
//                         and PullChar, SetData/GetData (no window needed)
//   CVelEditWindow.cpp    creation, subclassing, the edit messages, focus,
//                         notifications, clipboard and undo
//   CVelEditInput.cpp     keyboard and mouse, MoveCursor, the context menu
//   CVelEditPaint.cpp     client painting, caret, border and spin arrows
//   CVelEditClasses.cpp   the window-class pairs and their companion objects
//
// A typed character: OnChar -> IsCharValid -> PushChar (insert) or a direct
// store (overwrite) -> RefreshDisplay -> EN_CHANGE to the parent.
// A key: OnKeyDown -> MoveCursor / PullChar / clipboard / Inc.
class VXTOOL_API CVelEdit : public CWnd
{
    DECLARE_DYNAMIC(CVelEdit)

public:
    // Type codes of the derived controls (m_nType).
    enum Type
    {
        TypeNone = 0,
        TypeAmount = 1,
        TypeInteger = 2,
        TypeDate = 4,
        TypeTime = 8,
        TypePicture = 16,
        TypeBirthDate = 32,
    };
    // Commands of the context menu (menu resource 16120).
    enum Command : UINT
    {
        IdUndo = 16121,
        IdCut = 16122,
        IdCopy = 16123,
        IdPaste = 16124,
        IdDeleteAll = 16125,
        IdSelectAll = 16126,
        IdInsertMode = 16127,
        IdCalculator = 16128,
    };

    CVelEdit();
    ~CVelEdit() override;

    // ---- Window ---------------------------------------------------------------
    // The control's own Create does not hide the general one.
    using CWnd::Create;
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    virtual int SubclassEdit(UINT id, CWnd* parent);

    // ---- Mask and texts -------------------------------------------------------
    int SetMask(const char* mask, int skipNumericPreparation = 0);
    void GetMask(CString& mask) const;
    int SetData(const char* text, int start = 0, int insert = 0, int skipBlanks = 0);
    int SetData(CString& text, int start = 0, int insert = 0, int skipBlanks = 0);
    int GetData(CString& data, int trim = 1) const;
    int GetData(char* buffer, int size, int trim = 1) const;
    void GetString(CString& data) const;
    void GetText(CString& text) const;
    int GetText(char* buffer, int size) const;
    void ClearData();
    void SetPromptChar(char prompt);
    char GetPromptChar() const { return m_cPrompt; }

    // ---- State ----------------------------------------------------------------
    void SetSel(int start, int end);
    void GetSel(int& start, int& end) const;
    void SetReadOnly(int readOnly);
    int GetReadOnly() const { return m_bReadOnly; }
    void SetModify(int modify) { m_bModify = modify ? 1 : 0; }
    int GetModify() const { return m_bModify; }
    void SetNoWarning(int noWarning) { m_bNoWarning = noWarning ? 1 : 0; }
    int GetNoWarning() const { return m_bNoWarning; }
    void SetAutoSelect(int autoSelect) { m_bAutoSelect = autoSelect ? 1 : 0; }
    void SetInsertModeCapable(int capable) { m_bInsertModeCapable = capable ? 1 : 0; }
    virtual void SetInsertMode(int insert);
    virtual int GetInsertMode();
    void SetSeparator(int separator) { m_bSeparator = separator ? 1 : 0; }
    int GetSeparator() const { return m_bSeparator; }
    void Set3D(int threeD);
    int Get3D() const { return m_b3D; }
    void SetColor(DWORD text, DWORD background, DWORD readOnlyText, DWORD readOnlyBackground);
    void GetColor(DWORD& text, DWORD& background, DWORD& readOnlyText, DWORD& readOnlyBackground) const;
    CFont* GetFont() const;
    void SetBehaviorMode(DWORD mode);
    void ModifyBehaviorMode(DWORD add, DWORD remove);
    DWORD GetBehaviorMode() const { return m_dwBehaviorMode; }
    UINT GetLastKey() const { return m_nLastKey; }
    int GetType() const { return m_nType; }
    int GetCaret() const { return m_nCaret; }
    int CanUndo() const { return m_strUndoMask.IsEmpty() && m_strUndoData.IsEmpty() ? 0 : 1; }
    virtual void DynMaske();

    // The plain mode flag of the base class; derived classes keep their own.
    static void InsertMode(int insert);

    // ---- Window classes -------------------------------------------------------
    static int RegisterControlClasses(HINSTANCE instance = nullptr);
    static int RegisterFloatClass(HINSTANCE instance = nullptr);
    static int RegisterIntClass(HINSTANCE instance = nullptr);
    static int RegisterDatumClass(HINSTANCE instance = nullptr);
    static int RegisterTimeClass(HINSTANCE instance = nullptr);
    static int RegisterPicClass(HINSTANCE instance = nullptr);
    // Reads "sDecimal", "sThousand", "sDate" and "sTime" of WIN.INI [Intl].
    static void ReadSeparators();

    void OnRechner();

    // Placeholder characters and the separators, shared by all controls.
    static CString m_strMaskChars;
    static char m_cDez;
    static char m_cSeparator;
    static char m_cDateSep;
    static char m_cTimeSep;

    // ---- Edit messages answered by the control --------------------------------
    virtual LRESULT OnEditCopy(WPARAM wParam, LPARAM lParam);
    virtual LRESULT OnEditPaste(WPARAM wParam, LPARAM lParam);
    virtual LRESULT OnEditCut(WPARAM wParam, LPARAM lParam);
    virtual LRESULT OnEditUndo(WPARAM wParam, LPARAM lParam);
    virtual LRESULT OnEditCanUndo(WPARAM wParam, LPARAM lParam);
    virtual LRESULT OnEditEmptyUndoBuffer(WPARAM wParam, LPARAM lParam);
    virtual LRESULT OnEditReplaceSel(WPARAM wParam, LPARAM lParam);
    virtual LRESULT OnClear(WPARAM wParam, LPARAM lParam);
    virtual LRESULT OnSetSel(WPARAM wParam, LPARAM lParam);
    virtual LRESULT OnGetSel(WPARAM wParam, LPARAM lParam);
    virtual LRESULT OnSetText(WPARAM wParam, LPARAM lParam);
    virtual LRESULT OnGetText(WPARAM wParam, LPARAM lParam);
    virtual LRESULT OnGetTextLength(WPARAM wParam, LPARAM lParam);
    LRESULT OnSetFont(WPARAM wParam, LPARAM lParam) override;
    LRESULT OnGetFont(WPARAM wParam, LPARAM lParam) override;
    virtual LRESULT OnSetModify(WPARAM wParam, LPARAM lParam);
    virtual LRESULT OnGetModify(WPARAM wParam, LPARAM lParam);
    virtual LRESULT OnSetReadOnly(WPARAM wParam, LPARAM lParam);

    // ---- The text model (overridden by the derived controls) --------------------
    virtual int IsCharValid(UINT position, char& ch, const CString& mask);
    virtual void BuildDisplayStr(CString& mask, CString& out);
    virtual void ParseMaskString(CString& maskText);
    virtual int IsMaskLiteral(char ch);
    virtual void RefreshDisplay(int redraw);
    virtual void MoveCursor(int mode, int extend, int position);
    virtual int GetCursorPosFromPixel(CPoint point);
    virtual CRect GetTextClipRect(const RECT& client);
    virtual int GetCharCoord(CDC* dc, const RECT& client, int position);
    virtual int GetNextDataPos(int position);
    virtual int GetPrevDataPos(int position);
    virtual int FindLastFilledDataPos(int position);
    virtual void ClearDataRange(int from, int to);
    virtual int PushChar(int position, char ch, int redraw);
    virtual int PullChar(int source, int target, int undo);
    virtual void Inc(int step);
    virtual int IsDataValid(char* text);
    virtual void ParseAddInfo(CString& info);
    virtual int SkipDataPos(int position);

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // Whether the Return key was the last key that ended editing here (read by
    // the derived controls and by an embedding grid).
    int GetReturnPressed() const { return m_bReturnPressed; }
    // Suppresses the next EN_SETFOCUS (the focus coming back from a popup of
    // the control's own).
    void SuppressNextSetFocusNotify() { m_bNoSetFocusNotify = 1; }
    // Whether the spin arrow (0 up, 1 down) is pressed or hovered now.
    int GetSpinState() const { return m_nSpinPressed; }

    // Members are public where the derived controls and the grid read them.
    CString m_strMaskText;          // the mask as given (after the type rules)
    CString m_strMask;              // one char per position; input = placeholder + 128
    CString m_strData;              // working text, as long as m_strMask
    char m_cPrompt = ' ';
    int m_bAttached = 0;
    int m_bCreatedByCall = 0;
    int m_bSuppressChar = 0;
    int m_nType = TypeNone;
    int m_nVK = 0;                  // places before the decimal separator
    int m_nNK = 0;                  // decimal places
    int m_bAutoSelect = 1;
    int m_bInsertModeCapable = 1;
    int m_bReadOnly = 0;
    CString m_strUndoMask;
    CString m_strUndoData;
    UINT m_nLastKey = 0;
    int m_nCaret = 0;
    int m_nSelStart = 0;
    int m_nSelEnd = 0;
    int m_b3D = 1;
    DWORD m_clrText = 0xFFFFFFFFu;               // all bits set: system colour
    DWORD m_clrBackground = 0xFFFFFFFFu;
    DWORD m_clrReadOnlyText = 0xFFFFFFFFu;
    DWORD m_clrReadOnlyBackground = 0xFFFFFFFFu;
    CString m_strDisplay;
    HFONT m_hFont = nullptr;
    int m_bModify = 0;
    int m_bNoWarning = 0;
    DWORD m_dwBehaviorMode = 0;
    int m_bSeparator = 0;           // numeric controls: thousands grouping
    int m_bAutoDelete = 0;          // made by a window class: deletes itself

protected:
    // The key handlers; protected so derived controls can extend them.
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    UINT OnGetDlgCode() override;
    void OnLButtonDown(UINT nFlags, CPoint point) override;
    void OnLButtonUp(UINT nFlags, CPoint point) override;
    void OnMouseMove(UINT nFlags, CPoint point) override;
    void OnLButtonDblClk(UINT nFlags, CPoint point) override;
    void OnRButtonUp(UINT nFlags, CPoint point) override;
    void OnSetFocus(CWnd* pOldWnd) override;
    void OnKillFocus(CWnd* pNewWnd) override;
    void OnPaint() override;
    BOOL OnEraseBkgnd(CDC* pDC) override;
    void OnNcPaint() override;
    void OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp) override;
    LRESULT OnNcHitTest(CPoint point) override;
    void OnNcLButtonDown(UINT nHitTest, CPoint point) override;
    void OnNcLButtonUp(UINT nHitTest, CPoint point) override;
    void OnNcLButtonDblClk(UINT nHitTest, CPoint point) override;
    void OnNcMouseMove(UINT nHitTest, CPoint point) override;
    void OnNcMouseLeave() override;
    void OnSize(UINT nType, int cx, int cy) override;
    void OnStyleChanged(int nStyleType, LPSTYLESTRUCT lpStyleStruct) override;
    void OnSettingChange(UINT uFlags, LPCSTR lpszSection) override;
    int OnCreate(LPCREATESTRUCT lpCreateStruct) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void PostNcDestroy() override;

    // Helpers shared by the files of the class.
    int Length() const { return m_strMask.GetLength(); }
    bool IsInputPos(int position);
    bool HasSelection() const { return m_nSelStart != m_nSelEnd; }
    bool InDialog() const;          // parent is a CDialog or a CFormView
    void NotifyParent(UINT code);
    void Beep();
    void TakeUndoSnapshot();
    void DeleteSelection();
    void OnBackspace();
    void OnDelete(bool ctrl, bool shift);
    void OnDeleteAll();
    void SelectAll();
    void SetCaretAndSelection(int caret, int selStart, int selEnd);
    void UpdateCaret();
    void ApplyCaption(const CString& caption, bool onlyWithBar);
    void ShowContextMenu(CPoint screenPoint);
    int ContextMenuVariant();
    CRect SpinRect(int which) const;   // window coordinates; 0 up, 1 down
    int BorderWidth() const;
    COLORREF TextColour() const;
    COLORREF BackgroundColour() const;

private:
    static int s_bInsertMode;       // the base class's insert mode
    UINT m_nUndoGroupKey = 0;       // last key-down that grouped undo steps
    int m_bTypingRun = 0;           // a run of typed characters is under way
    int m_bReturnDown = 0;          // Return went down while we had the focus
    int m_bReturnPressed = 0;
    int m_bNoSetFocusNotify = 0;
    int m_bMouseSelecting = 0;
    int m_nSpinPressed = -1;        // -1 none, 0 up, 1 down
    int m_nSpinHover = -1;
    int m_bTrackingNcLeave = 0;
    int m_nCaretWidth = 0;
};
