// TReg: the start-with-Windows choice in the registry: "AutoRun" under "\software\Mossbrook Boot"
// and the program's entry under the Run key (on Linux the XDG autostart entry).
#pragma once

#include "platform/core/Registry.h"

#include <string>

// Writes and reads the start-with-Windows entries; registry failures reach the caller.
class TReg {
public:
    TReg();

    bool AutoRun = false;  // the choice SetAutoRun writes

    void OpenKey(const std::string &key, bool canCreate);
    void WriteString(const std::string &name, const std::string &text);
    void DeleteValue(const std::string &name);
    void SetAutoRun();   // "AutoRun" := "1"/"0"; the Run value written or deleted
    bool GetAutoRun();   // creates the key with "AutoRun" = "0" on first use

private:
    TRegistry FReg;
};

// The full path of the running program, as the Run value records it.
std::string ProgramFilePath();
