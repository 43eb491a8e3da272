// The program folder: every file the program keeps (database, structure files, themes, sound,
// Config.ini) lies below it. A seam, so tests run the program on a folder of their own.
#pragma once

#include <string>

std::string ProgramDir();                   // with a trailing "/"; the executable's folder by default
void SetProgramDir(const std::string &dir);  // "" goes back to the executable's folder
// The real path of a file named the program's own way ("DB\Mossbrook.mdb", "Config.Ini"): "\" becomes
// "/", the database is the SQLCipher file "DB/Mossbrook.db", and every spelling of Config.ini is one file.
std::string ProgramPath(const std::string &relative);
