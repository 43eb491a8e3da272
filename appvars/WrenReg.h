// The application-wide variables through which the windows and the note store share state: file
// paths, the database password, the reminder lists and records, the current event, and the option
// switches. One instance each, on the one GUI thread.
#pragma once

#include "platform/core/DateTime.h"
#include "platform/core/Stream.h"
#include "platform/core/StringList.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

extern std::string LoginPassword;    // the database password typed at log-in
extern std::string DBPath;           // program folder + "DB\Mossbrook.mdb"
extern std::string TreeFilePath;     // program folder + "Structure\Tree.tr"
extern std::string PointerFilePath;  // program folder + "Structure\Pointer.tr"
extern std::string ConfigFilePath;   // program folder + "Config.Ini"
extern std::string SoundFilePath;    // program folder + "Sound\ShortMessage.wav"

// Made anew by every note store construction; freed by the main window's close.
extern std::unique_ptr<TStringList> AlarmQueue;  // decimal ids of due reminders not yet acknowledged
extern std::unique_ptr<TStringList> AlarmShown;  // decimal ids of reminders handled today
extern TDateTime Today;                          // the date AlarmShown belongs to

// In-memory reminder records, one 617-byte record per stream; only the first AlarmCount are used.
extern std::vector<std::unique_ptr<TMemoryStream>> AlarmBuffers;
extern int AlarmCount;      // used entries of AlarmBuffers
extern int AlarmCountTemp;  // scratch length while AlarmBuffers grows
extern bool AlarmFound;     // the reminder change found the event's record
extern const std::array<std::string, 7> WeekdayNames;  // weekday names as the reminders store them, Sunday first

extern int CurrentAlarmID;        // the reminder in the reminder window
extern int CurrentNodeID;         // the event shown in the editor, -1 for none
extern std::string CurrentTitle;  // its title
extern int FindIndex;             // where the next find by title starts
extern bool AddAsChild;           // the add window adds a child, not a sibling
extern bool AlarmPopupShown;      // the reminder window has finished sliding in
extern bool MainWindowShown;      // the main window is on screen, not hidden in the tray
extern bool RootBold;             // top-level events drawn bold
extern bool SoundOn;              // play the reminder sound
extern bool DragHorz;             // the dragged log-in window may move horizontally
extern bool DragVert;             // ... vertically
extern bool DragActive;           // a left-button drag of it has started
extern int DragOriginX;           // mouse-down point in the dragged picture
extern int DragOriginY;
