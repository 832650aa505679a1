#pragma once

#include <array>
#include <memory>

#include "decor/BmpTextFlags.h"
#include "frame/VxToolExport.h"
#include "platform/core/Resources.h"
#include "platform/gfx/Gfx.h"
#include "platform/ui/Ui.h"

// An owner-drawn push button with a bitmap and a caption, configured through
// its window text: "caption|(flags)BITMAP_NAME". The flags set alignment and
// frame (see BmpTextFlagParser); the name loads a bitmap resource, or "#id"
// shares the bitmap of the sibling button with that control id.
//
// Bitmap layout: `columns` images side by side (animation frames). Without
// BS_TOP each column holds four images stacked, one per state: normal,
// pressed, hot (pointer over it), disabled; with BS_TOP it holds one image,
// drawn above the caption.
//
// Colour slots (SetColors, SetCommonColors): 0 face, 1 face when hot or
// pressed, 2 caption, 3 caption when hot, 4 line frame, 5 caption when
// disabled. An unset slot (all bits set) falls back to the common colours of
// the dialog, then to the system colours.
//
// The window is a system button with BS_OWNERDRAW; the object draws in
// DrawItem when the button asks its parent to draw.
class VXTOOL_API CBmpTextButton : public CButton
{
    DECLARE_DYNAMIC(CBmpTextButton)

public:
    static constexpr int ColourSlots = 6;
    static constexpr COLORREF UnsetColour = 0xFFFFFFFF;
    // The longest window text read back when OnNewText gets none.
    static constexpr int MaxTextLength = 100;

    CBmpTextButton();
    ~CBmpTextButton() override;

    // Registers "VelBmpBttn", a copy of the system "BUTTON" class with class
    // style CS_PARENTDC whose windows get a self-deleting CBmpTextButton on
    // their first message. Non-zero when the class is new or already ours.
    static BOOL RegisterBmpBttnClass(HINSTANCE instance);
    // The class's hook: gives a window its object on its first message.
    static LRESULT CALLBACK HookProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);

    // ---- Text and flags ------------------------------------------------------
    // Takes a new configuration text (null: the current window text).
    void OnNewText(const char* text = nullptr);
    // Applies the common style text (for buttons below its parent) and then
    // the own flags; returns the bitmap name.
    virtual CString ParseBitmapName(const char* flagsAndName, int& autoSize);
    // Flags every button below `parent` starts from (null text: none).
    static void SetCommonStyles(const char* flags, CWnd* parent);
    // Colours for the buttons below `parent`; the values are copied.
    static void SetCommonColors(COLORREF* colours, int count, CWnd* parent);

    // ---- Bitmap ----------------------------------------------------------------
    // Takes over the bitmap object's handle (the passed object is left empty);
    // null drops the bitmap.
    void SetBitmap(CBitmap* bitmap, int columns = 1);
    CBitmap* GetBitmap() const;
    // The bitmap's description; false (and `info` zeroed) without a bitmap.
    BOOL GetBitmapInfo(BITMAP& info) const;
    void SetBitmapColumns(int columns);
    int GetBitmapColumns() const { return m_bitmapColumns; }
    void SetBitmapColumn(int column);
    int GetCurrBitmapColumn() const { return m_currentColumn; }
    void SetTransparentBmpColor(COLORREF colour);
    COLORREF GetTransparentBmpColor() const { return m_transparentColour; }
    // Resizes the button to one bitmap image (plus 4 pixels for the frame
    // unless frameless); the position stays.
    void SizeToContent();

    // ---- Animation ---------------------------------------------------------------
    // Steps the column from `firstColumn` to `lastColumn` every `interval`
    // milliseconds, `passes` times (0: until stopped); an interval of 0 stops.
    void Animate(int firstColumn, int lastColumn, int interval, int passes);
    void DoAnimationStep();
    BOOL IsAnimating() const { return m_animation.running; }

    // ---- Look ------------------------------------------------------------------
    void SetColors(COLORREF* colours, int count);
    // The colour slot `slot` resolves to now.
    COLORREF GetColor(int slot) const;
    // Adds style bits to the window.
    void SetStyleBits(DWORD bits);
    void SetUseTheme(int useTheme);
    const BmpTextFlags& GetFlags() const { return m_flags; }
    // The caption as shown (the window text without flags and name).
    CString GetCaption() const { return m_caption; }

    // ---- Tool tip ----------------------------------------------------------------
    void SetTipText(UINT stringId);
    void SetTipText(const char* text);
    void EnableToolTip(int enable);
    void HideTip();
    CString GetTipText() const { return m_tipText; }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void PreSubclassWindow() override;
    void PostNcDestroy() override;
    void DrawItem(LPDRAWITEMSTRUCT drawItem) override;
    // The parent hands WM_DRAWITEM back to the button.
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

    LRESULT OnSetText(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetCheck(WPARAM wParam, LPARAM lParam);
    LRESULT OnSetCheck(WPARAM wParam, LPARAM lParam);
    int OnCreate(LPCREATESTRUCT createStruct) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnMouseLeave() override;
    void OnTimer(UINT_PTR timerId) override;
    void OnDestroy() override;

private:
    // One bitmap and its description, shared by the buttons that show it.
    struct SharedBitmap
    {
        CBitmap bitmap;
        BITMAP info{};
    };
    class Painter;
    friend class Painter;


    void LoadNamedBitmap(const CString& name);
    void ShareSiblingBitmap(const CString& reference);
    bool IsBelow(HWND parent) const;
    void RelayToTip(const MSG& msg);
    void UpdateTipTool();
    bool SendToolInfo(UINT message, const RECT& rect);

    CString m_caption;
    std::shared_ptr<SharedBitmap> m_bitmap;   // shared with "#id" siblings
    int m_bitmapColumns = 1;
    int m_currentColumn = 0;
    COLORREF m_transparentColour = RGB(255, 0, 255);
    std::array<COLORREF, ColourSlots> m_colours{UnsetColour, UnsetColour, UnsetColour,
                                                UnsetColour, UnsetColour, UnsetColour};
    BmpTextFlags m_flags;
    int m_checkState = BST_UNCHECKED;
    bool m_autoDelete = false;     // made by the window class: deletes itself
    bool m_hot = false;            // the pointer is over the button
    bool m_trackingLeave = false;
    bool m_inNewText = false;      // guards "#id" chains that lead back here

    struct Animation
    {
        bool running = false;
        int firstColumn = 0;
        int lastColumn = 0;
        int passes = 0;            // 0: endless
        int passesDone = 0;
    };
    Animation m_animation;

    HWND m_toolTip = nullptr;   // our "tooltips_class32" window, made on demand
    CString m_tipText;
    bool m_tipEnabled = true;
};
