#include "platform/core/ProgramDir.h"

#include <gtest/gtest.h>

// Checks that backslashed program names map under the set folder, with .mdb becoming .db and
// Config.Ini becoming Config.ini.
TEST(ProgramDir, MapsTheProgramsOwnFileNames)
{
    SetProgramDir("/opt/mb");
    EXPECT_EQ(ProgramPath("DB\\Mossbrook.mdb"), "/opt/mb/DB/Mossbrook.db");
    EXPECT_EQ(ProgramPath("Config.Ini"), "/opt/mb/Config.ini");
    EXPECT_EQ(ProgramPath("Structure\\Tree.tr"), "/opt/mb/Structure/Tree.tr");
    SetProgramDir("");
    EXPECT_NE(ProgramDir(), "/opt/mb/");
}
