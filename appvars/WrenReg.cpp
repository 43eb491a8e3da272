/*
 * Defines the shared variables with their start values: empty paths and password, null reminder
 * lists, no current event (-1), the main window counted as shown and the sound on.
 */
#include "appvars/WrenReg.h"

std::string LoginPassword;
std::string DBPath;
std::string TreeFilePath;
std::string PointerFilePath;
std::string ConfigFilePath;
std::string SoundFilePath;

std::unique_ptr<TStringList> AlarmQueue;
std::unique_ptr<TStringList> AlarmShown;
TDateTime Today = 0;

std::vector<std::unique_ptr<TMemoryStream>> AlarmBuffers;
int AlarmCount = 0;
int AlarmCountTemp = 0;
bool AlarmFound = false;
const std::array<std::string, 7> WeekdayNames = {"周日", "周一", "周二", "周三", "周四", "周五", "周六"};

int CurrentAlarmID = 0;
int CurrentNodeID = -1;
std::string CurrentTitle;
int FindIndex = 0;
bool AddAsChild = false;
bool AlarmPopupShown = false;
bool MainWindowShown = true;
bool RootBold = false;
bool SoundOn = true;
bool DragHorz = false;
bool DragVert = false;
bool DragActive = false;
int DragOriginX = 0;
int DragOriginY = 0;
