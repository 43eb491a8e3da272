// An in-memory ini file read from a text, for tests of what reads ini sections.
#pragma once

#include <string>

#include "platform/core/IniFile.h"
#include "platform/core/StringList.h"

inline TMemIniFile IniOf(const std::string &text)
{
    TMemIniFile ini("");
    TStringList lines;
    lines.SetText(text);
    ini.SetStrings(lines);
    return ini;
}
