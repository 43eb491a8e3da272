#include "platform/db/CreateDatabase.h"

#include "platform/core/FileFaults.h"
#include "platform/core/SysUtils.h"
#include "platform/db/DbErrors.h"
#include "platform/db/Sqlite_p.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

bool CreateDatabase(const std::string &path, const std::string &schemaSql)
{
    // O_EXCL: the file is ours only if nobody, not even a racing creator, made it first.
    // Readable by its owner alone: without a password the notes in it are plain text.
    int fd = ::open(path.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0600);
    if (fd < 0) {
        if (errno == EEXIST)
            return false;
        throw EOleException(FileFailureText("无法创建数据库文件", path, errno), SQLITE_CANTOPEN);
    }
    ::close(fd);
    sqlite3 *db = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_exec(db, ("BEGIN;" + schemaSql + ";COMMIT;").c_str(), nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        try {
            ThrowSqlite(db, rc, "无法创建数据库文件", path);
        } catch (...) {
            sqlite3_close(db);
            DeleteFile(path);
            throw;
        }
    }
    sqlite3_close(db);
    return true;
}
