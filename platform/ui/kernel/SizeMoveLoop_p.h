// Private: the modal loop that moves or sizes a form, as the system runs it inside the press on
// the caption or a sizing edge (WM_NCLBUTTONDOWN) or inside SC_MOVE/SC_SIZE. It sends
// WM_ENTERSIZEMOVE, takes the capture, and runs a nested event loop in which every mouse move
// proposes a rectangle through WM_MOVING or WM_SIZING (the handler may change it: snapping and
// size limits live there) and places the form through the synchronous SetBounds pipeline. It
// returns, after WM_EXITSIZEMOVE, when the move ends: the left button goes up or Enter is
// pressed; Escape puts the start rectangle back; losing the capture ends it where it is. From the
// keyboard the arrows move by eight pixels (sizing: the first arrow chooses the edge). Input meant
// for other windows is held back while it runs; timers and posted messages go on.
#pragma once

#include "platform/gfx/Geometry.h"
#include "platform/ui/kernel/Messages.h"

#include <QEventLoop>
#include <QObject>

class TForm;

class SizeMoveLoop : public QObject {
public:
    // `hit`: HTCAPTION moves, a sizing code sizes by that edge, 0 sizes by the edge the first
    // arrow key chooses. `cursor`: the screen point the move starts from.
    SizeMoveLoop(TForm &form, LRESULT hit, const TPoint &cursor, bool keyboard);
    // Runs the move to its end.
    void Run();
    // Ends the move (the capture went elsewhere, the form is going); `restore` puts the start
    // rectangle back.
    void End(bool restore);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Track(const TPoint &cursor);
    bool Key(int key);

    TForm &FForm;
    LRESULT FHit;
    TPoint FStart;    // cursor at the start, screen
    TPoint FCursor;   // where the cursor stands now (moved by the arrows from the keyboard)
    TRect FStartRect; // window rectangle at the start, in the parent's coordinates (an MDI child's client window)
    TPoint FParentOrigin;  // where those coordinates start on the screen
    bool FKeyboard;
    bool FEnded = false;
    QEventLoop FLoop;
};

// The WM_SIZING edge (WMSZ_*) of a sizing hit code; 0 for any other code.
WPARAM SizingEdgeOfHit(LRESULT hit);
// The Qt cursor that shows a hit code of the frame (sizing arrows on the edges, else the arrow).
Qt::CursorShape CursorOfHit(LRESULT hit);
