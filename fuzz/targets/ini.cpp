// Ini files (skin.ini, Config.ini): sections and keys read as each type the program reads (the
// first 8 of each: every further one only repeats the same lookups, slower).
#include "FuzzSupport.h"

#include "platform/core/IniFile.h"
#include "platform/core/Stream.h"
#include "platform/core/StringList.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    std::string path = WriteScratchFile("file.ini", data, size);
    TMemIniFile ini(path);
    TStringList sections;
    ini.ReadSections(sections);
    for (int s = 0; s < sections.Count() && s < 8; ++s) {
        TStringList keys, lines;
        ini.ReadSection(sections[s], keys);
        ini.ReadSectionValues(sections[s], lines);
        for (int k = 0; k < keys.Count() && k < 8; ++k) {
            ini.ReadString(sections[s], keys[k], "");
            ini.ReadInteger(sections[s], keys[k], 0);
            ini.ReadBool(sections[s], keys[k], false);
            TMemoryStream bytes;
            ini.ReadBinaryStream(sections[s], keys[k], bytes);
        }
    }
    // The file as the disk-backed class reads and changes it.
    TIniFile onDisk(path);
    onDisk.WriteString("Fuzz", "Key", "value");
    onDisk.ReadString("Fuzz", "Key", "");
    return 0;
}
