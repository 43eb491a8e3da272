// Window messages: the handle and parameter types, the message record every control's window
// procedure takes, the message numbers the program uses (the framework's own numbers, so private
// messages keep theirs), and the synchronous (SendMessage) and queued (PostMessage) ways to deliver
// one to a window handle.
#pragma once

#include <cstdint>

using HWND = std::uintptr_t;    // a window handle; 0 is no window
using WPARAM = std::uintptr_t;  // first message parameter (also carries object pointers)
using LPARAM = std::intptr_t;   // second message parameter
using LRESULT = std::intptr_t;  // a message's answer
using UINT = std::uint32_t;

// One message as a window procedure sees it; Result is the answer SendMessage and Perform return.
struct TMessage {
    UINT Msg = 0;
    WPARAM WParam = 0;
    LPARAM LParam = 0;
    LRESULT Result = 0;
};

constexpr std::uint16_t LOWORD(std::uintptr_t v) { return static_cast<std::uint16_t>(v & 0xFFFF); }
constexpr std::uint16_t HIWORD(std::uintptr_t v) { return static_cast<std::uint16_t>((v >> 16) & 0xFFFF); }
constexpr LPARAM MAKELPARAM(int lo, int hi)
{
    return static_cast<LPARAM>(static_cast<std::uint32_t>((lo & 0xFFFF) | ((hi & 0xFFFF) << 16)));
}
constexpr WPARAM MAKEWPARAM(int lo, int hi) { return static_cast<WPARAM>(static_cast<std::uint32_t>(MAKELPARAM(lo, hi))); }
constexpr int GET_X_LPARAM(LPARAM l) { return static_cast<std::int16_t>(l & 0xFFFF); }  // signed client x
constexpr int GET_Y_LPARAM(LPARAM l) { return static_cast<std::int16_t>((l >> 16) & 0xFFFF); }

// Window messages.
constexpr UINT WM_NULL = 0x0000;
constexpr UINT WM_CREATE = 0x0001;
constexpr UINT WM_DESTROY = 0x0002;
constexpr UINT WM_MOVE = 0x0003;              // lParam: client origin x, y
constexpr UINT WM_SIZE = 0x0005;              // wParam: SIZE_*; lParam: client width, height
constexpr UINT WM_ACTIVATE = 0x0006;          // wParam: WA_*
constexpr UINT WM_SETFOCUS = 0x0007;
constexpr UINT WM_KILLFOCUS = 0x0008;
constexpr UINT WM_ENABLE = 0x000A;
constexpr UINT WM_SETREDRAW = 0x000B;
constexpr UINT WM_SETTEXT = 0x000C;           // lParam: const char * (UTF-8)
constexpr UINT WM_PAINT = 0x000F;             // wParam: a TCanvas * to paint into, or 0 for the window
constexpr UINT WM_CLOSE = 0x0010;
constexpr UINT WM_QUERYENDSESSION = 0x0011;
constexpr UINT WM_QUIT = 0x0012;
constexpr UINT WM_ERASEBKGND = 0x0014;        // wParam: a TCanvas * to erase into
constexpr UINT WM_ENDSESSION = 0x0016;        // wParam: 1 the session ends now (nothing can be asked)
constexpr UINT WM_SHOWWINDOW = 0x0018;        // wParam: 1 shown, 0 hidden
constexpr UINT WM_ACTIVATEAPP = 0x001C;
constexpr UINT WM_CANCELMODE = 0x001F;
constexpr UINT WM_SETCURSOR = 0x0020;         // lParam low word: hit code
constexpr UINT WM_MOUSEACTIVATE = 0x0021;
constexpr UINT WM_GETMINMAXINFO = 0x0024;     // lParam: MINMAXINFO *
constexpr UINT WM_WINDOWPOSCHANGING = 0x0046; // lParam: WINDOWPOS *
constexpr UINT WM_WINDOWPOSCHANGED = 0x0047;  // lParam: WINDOWPOS *
constexpr UINT WM_USERCHANGED = 0x0054;
constexpr UINT WM_CONTEXTMENU = 0x007B;
constexpr UINT WM_DISPLAYCHANGE = 0x007E;
constexpr UINT WM_NCCREATE = 0x0081;
constexpr UINT WM_NCDESTROY = 0x0082;
constexpr UINT WM_NCCALCSIZE = 0x0083;        // lParam: NCCALCSIZE_PARAMS *
constexpr UINT WM_NCHITTEST = 0x0084;         // lParam: screen x, y; answer: HT*
constexpr UINT WM_NCPAINT = 0x0085;           // wParam: a TCanvas * of window size, or 0
constexpr UINT WM_NCACTIVATE = 0x0086;        // wParam: 1 active
constexpr UINT WM_GETDLGCODE = 0x0087;
constexpr UINT WM_SYNCPAINT = 0x0088;
constexpr UINT WM_NCMOUSEMOVE = 0x00A0;       // wParam: hit code; lParam: screen x, y
constexpr UINT WM_NCLBUTTONDOWN = 0x00A1;
constexpr UINT WM_NCLBUTTONUP = 0x00A2;
constexpr UINT WM_NCLBUTTONDBLCLK = 0x00A3;
constexpr UINT WM_NCRBUTTONDOWN = 0x00A4;
constexpr UINT WM_NCRBUTTONUP = 0x00A5;
constexpr UINT WM_NCRBUTTONDBLCLK = 0x00A6;
constexpr UINT WM_NCMBUTTONDOWN = 0x00A7;
constexpr UINT WM_NCMBUTTONUP = 0x00A8;
constexpr UINT WM_NCMBUTTONDBLCLK = 0x00A9;
constexpr UINT WM_KEYDOWN = 0x0100;           // wParam: virtual key; lParam: repeat count
constexpr UINT WM_KEYUP = 0x0101;
constexpr UINT WM_CHAR = 0x0102;              // wParam: character (Unicode code point)
constexpr UINT WM_SYSKEYDOWN = 0x0104;
constexpr UINT WM_SYSKEYUP = 0x0105;
constexpr UINT WM_SYSCHAR = 0x0106;
constexpr UINT WM_COMMAND = 0x0111;
constexpr UINT WM_SYSCOMMAND = 0x0112;        // wParam: SC_*
constexpr UINT WM_TIMER = 0x0113;             // wParam: timer id
constexpr UINT WM_HSCROLL = 0x0114;
constexpr UINT WM_VSCROLL = 0x0115;
constexpr UINT WM_MOUSEMOVE = 0x0200;         // wParam: MK_*; lParam: client x, y
constexpr UINT WM_LBUTTONDOWN = 0x0201;
constexpr UINT WM_LBUTTONUP = 0x0202;
constexpr UINT WM_LBUTTONDBLCLK = 0x0203;
constexpr UINT WM_RBUTTONDOWN = 0x0204;
constexpr UINT WM_RBUTTONUP = 0x0205;
constexpr UINT WM_RBUTTONDBLCLK = 0x0206;
constexpr UINT WM_MBUTTONDOWN = 0x0207;
constexpr UINT WM_MBUTTONUP = 0x0208;
constexpr UINT WM_MBUTTONDBLCLK = 0x0209;
constexpr UINT WM_MOUSEWHEEL = 0x020A;        // wParam high word: signed delta
constexpr UINT WM_PARENTNOTIFY = 0x0210;
constexpr UINT WM_ENTERMENULOOP = 0x0211;
constexpr UINT WM_EXITMENULOOP = 0x0212;
constexpr UINT WM_SIZING = 0x0214;            // wParam: edge; lParam: TRect * in screen coordinates
constexpr UINT WM_CAPTURECHANGED = 0x0215;
constexpr UINT WM_MOVING = 0x0216;            // lParam: TRect * in screen coordinates
constexpr UINT WM_ENTERSIZEMOVE = 0x0231;
constexpr UINT WM_EXITSIZEMOVE = 0x0232;
constexpr UINT WM_NCMOUSELEAVE = 0x02A2;
constexpr UINT WM_MOUSELEAVE = 0x02A3;
constexpr UINT WM_PRINTCLIENT = 0x0318;
constexpr UINT WM_USER = 0x0400;               // first private message number

// Edit and rich-edit messages.
constexpr UINT EM_SCROLLCARET = 0x00B7;
constexpr UINT EM_UNDO = 0x00C7;                // 199: the single-level undo (an undo undoes the undo)
constexpr UINT EM_CANUNDO = 0x00C6;
constexpr UINT EM_SCROLLCARETINTOVIEW = WM_USER + 49;  // 0x0431: the rich edit shows its caret
constexpr UINT EM_FORMATRANGE = WM_USER + 57;   // lParam: FORMATRANGE * or 0; wParam: 1 render, 0 measure
constexpr UINT EM_GETTEXTLENGTHEX = WM_USER + 95;

// Framework control messages (sent by the layer to controls).
constexpr UINT CM_BASE = 0xB000;
constexpr UINT CM_ACTIVATE = CM_BASE + 0;
constexpr UINT CM_DEACTIVATE = CM_BASE + 1;
constexpr UINT CM_DIALOGKEY = CM_BASE + 5;
constexpr UINT CM_DIALOGCHAR = CM_BASE + 6;
constexpr UINT CM_FOCUSCHANGED = CM_BASE + 7;     // lParam: the TWinControl * taking the focus
constexpr UINT CM_PARENTFONTCHANGED = CM_BASE + 8;
constexpr UINT CM_PARENTCOLORCHANGED = CM_BASE + 9;
constexpr UINT CM_VISIBLECHANGED = CM_BASE + 11;  // wParam: 1 visible
constexpr UINT CM_ENABLEDCHANGED = CM_BASE + 12;
constexpr UINT CM_COLORCHANGED = CM_BASE + 13;
constexpr UINT CM_FONTCHANGED = CM_BASE + 14;
constexpr UINT CM_CURSORCHANGED = CM_BASE + 15;
constexpr UINT CM_TEXTCHANGED = CM_BASE + 18;
constexpr UINT CM_MOUSEENTER = CM_BASE + 19;      // lParam: the TControl * entered (0 for self)
constexpr UINT CM_MOUSELEAVE = CM_BASE + 20;      // lParam: the TControl * left (0 for self)
constexpr UINT CM_SYSCOLORCHANGE = CM_BASE + 22;  // the system colours changed: re-read them
constexpr UINT CM_SHOWINGCHANGED = CM_BASE + 25;
constexpr UINT CM_ENTER = CM_BASE + 26;
constexpr UINT CM_EXIT = CM_BASE + 27;
constexpr UINT CM_RELEASE = CM_BASE + 33;         // a form frees itself from the queue
constexpr UINT CM_SHOWHINTCHANGED = CM_BASE + 34;
constexpr UINT CM_HINTSHOW = CM_BASE + 48;         // lParam: THintInfo *; answer 1 refuses the hint
constexpr UINT CN_BASE = 0xBC00;
constexpr UINT CN_COMMAND = CN_BASE + WM_COMMAND;

// WM_GETDLGCODE answers: the keys a control handles itself instead of leaving them to its form.
constexpr LRESULT DLGC_WANTARROWS = 0x0001;   // the arrow keys
constexpr LRESULT DLGC_WANTTAB = 0x0002;      // Tab
constexpr LRESULT DLGC_WANTALLKEYS = 0x0004;  // Enter and Escape too
constexpr LRESULT DLGC_WANTCHARS = 0x0080;    // every character (no accelerators for it)
constexpr LRESULT DLGC_BUTTON = 0x2000;       // a push button

// WM_MOUSEACTIVATE answers.
constexpr LRESULT MA_ACTIVATE = 1;    // the press activates the window
constexpr LRESULT MA_NOACTIVATE = 3;  // the window is never activated by a press

// Key messages: lParam carries this bit while Alt is held (the system-key context).
constexpr LPARAM KF_ALTDOWN = 0x20000000;

// WM_SIZE kinds.
constexpr WPARAM SIZE_RESTORED = 0;   // an ordinary resize
constexpr WPARAM SIZE_MINIMIZED = 1;  // the window was minimised
constexpr WPARAM SIZE_MAXIMIZED = 2;  // the window was maximised

// WM_ACTIVATE states.
constexpr WPARAM WA_INACTIVE = 0;     // deactivated
constexpr WPARAM WA_ACTIVE = 1;       // activated other than by a click
constexpr WPARAM WA_CLICKACTIVE = 2;  // activated by a mouse click

// WM_SYSCOMMAND commands.
constexpr WPARAM SC_SIZE = 0xF000;      // start sizing
constexpr WPARAM SC_MOVE = 0xF010;      // start moving
constexpr WPARAM SC_MINIMIZE = 0xF020;  // minimise
constexpr WPARAM SC_MAXIMIZE = 0xF030;  // maximise
constexpr WPARAM SC_CLOSE = 0xF060;     // close (title-bar button, Alt+F4)
constexpr WPARAM SC_KEYMENU = 0xF100;   // Alt alone: menu-bar keyboard mode
constexpr WPARAM SC_RESTORE = 0xF120;   // restore

// Hit-test codes answered to WM_NCHITTEST.
constexpr LRESULT HTERROR = -2;
constexpr LRESULT HTTRANSPARENT = -1;
constexpr LRESULT HTNOWHERE = 0;
constexpr LRESULT HTCLIENT = 1;
constexpr LRESULT HTCAPTION = 2;
constexpr LRESULT HTSYSMENU = 3;
constexpr LRESULT HTMINBUTTON = 8;
constexpr LRESULT HTMAXBUTTON = 9;
constexpr LRESULT HTLEFT = 10;
constexpr LRESULT HTRIGHT = 11;
constexpr LRESULT HTTOP = 12;
constexpr LRESULT HTTOPLEFT = 13;
constexpr LRESULT HTTOPRIGHT = 14;
constexpr LRESULT HTBOTTOM = 15;
constexpr LRESULT HTBOTTOMLEFT = 16;
constexpr LRESULT HTBOTTOMRIGHT = 17;
constexpr LRESULT HTBORDER = 18;
constexpr LRESULT HTCLOSE = 20;

// Mouse-key flags in wParam of mouse messages.
constexpr WPARAM MK_LBUTTON = 0x0001;  // left button held
constexpr WPARAM MK_RBUTTON = 0x0002;  // right button held
constexpr WPARAM MK_SHIFT = 0x0004;    // Shift held
constexpr WPARAM MK_CONTROL = 0x0008;  // Ctrl held
constexpr WPARAM MK_MBUTTON = 0x0010;  // middle button held

// Virtual keys.
constexpr int VK_CANCEL = 0x03;
constexpr int VK_BACK = 0x08;
constexpr int VK_TAB = 0x09;
constexpr int VK_RETURN = 0x0D;  // 13: Enter
constexpr int VK_SHIFT = 0x10;
constexpr int VK_CONTROL = 0x11;
constexpr int VK_MENU = 0x12;    // Alt
constexpr int VK_ESCAPE = 0x1B;
constexpr int VK_EXECUTE = 0x2B;
constexpr int VK_SPACE = 0x20;
constexpr int VK_PRIOR = 0x21;
constexpr int VK_NEXT = 0x22;
constexpr int VK_END = 0x23;
constexpr int VK_HOME = 0x24;
constexpr int VK_LEFT = 0x25;
constexpr int VK_UP = 0x26;
constexpr int VK_RIGHT = 0x27;
constexpr int VK_DOWN = 0x28;
constexpr int VK_INSERT = 0x2D;
constexpr int VK_DELETE = 0x2E;
constexpr int VK_F1 = 0x70;
constexpr int VK_F2 = 0x71;
constexpr int VK_F4 = 0x73;
constexpr int VK_F10 = 0x79;

// A key message as the short-cut handlers see it (WM_KEYDOWN, WM_SYSKEYDOWN).
struct TWMKey {
    UINT Msg = 0;
    int CharCode = 0;    // the virtual key
    LPARAM KeyData = 0;  // repeat count; KF_ALTDOWN while Alt is held
    LRESULT Result = 0;
};

// Delivers a message to the window at once and returns its answer; 0 for a handle that names no
// window (for example one already destroyed).
LRESULT SendMessage(HWND window, UINT msg, WPARAM wParam, LPARAM lParam);
// Queues a message for the window; the application's OnMessage sees it first when the loop runs it.
// False when the handle names no window.
bool PostMessage(HWND window, UINT msg, WPARAM wParam, LPARAM lParam);
bool IsWindow(HWND window);
