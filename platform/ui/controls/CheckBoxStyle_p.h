// How a check box draws its box: from the system colours, as the classic control does, so that it
// follows the theme lent to them. The field colour inside, the window text's tick, and an edge that
// stands out from the face around the box; a disabled box recedes into the face.
#pragma once

class QStyle;

// The application's style with the check box's box drawn as above; one for the program's run.
QStyle *CheckBoxStyle();
