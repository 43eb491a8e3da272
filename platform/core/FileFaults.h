// The one place that turns why the system refused a file into the user's words, so every message
// about a file names it and its cause the same way: in the program's language, first what failed
// and the file, then the cause a user can act on, the system's own text last.
#pragma once

#include <string>

// The cause of a system error number in words ("磁盘已满，…"); for a number without words of its
// own, the number (the system's text then follows as detail). Empty for 0.
std::string CauseInWords(int errorNumber);

// "<doing> [<path>]：<cause>。\n详细信息：<detail>", e.g. "无法写入文件 [/x/Tree.tr]：磁盘已满，请腾出
// 磁盘空间后再试。\n详细信息：No space left on device". Without words for the cause, the detail
// follows the file directly.
std::string FileFailureText(const std::string &doing, const std::string &path, const std::string &cause,
                            const std::string &detail);
// The same for a system error number: its words and the system's text.
std::string FileFailureText(const std::string &doing, const std::string &path, int errorNumber);

// A failure's text as the user reads it: the program's own as it is; a library's, which opens in
// English, after a sentence in the program's language, as detail.
std::string FailureForUser(const std::string &failureText);

// 0 when `path` names a file; else why not: the system's error (ENOENT, EACCES, ...), EISDIR for a
// folder, ENODEV for anything else that is no plain file.
int NotAFileError(const std::string &path);
