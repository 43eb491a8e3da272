// The settings file Config.ini as the program reads it at start and log-in.
#include "FuzzSupport.h"

#include "app/Settings.h"
#include "platform/core/StringList.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    std::string path = WriteScratchFile("Config.ini", data, size);
    ReadMainSettings(path);
    TStringList acknowledged;
    LoadAcknowledged(path, acknowledged);
    ReadStoredPassword(path);
    return 0;
}
