/*
 * Maps system error numbers to the user's wording of the cause and builds each file failure
 * message in one layout: what failed, the path in brackets, the cause, and then the system's own
 * text as detail. FailureForUser passes the program's own messages through and wraps any other.
 * NotAFileError gives error numbers for paths that exist but are no plain file, so these are
 * worded in the same way.
 */
#include "platform/core/FileFaults.h"

#include <cctype>
#include <cerrno>
#include <cstring>
#include <string>
#include <sys/stat.h>

std::string CauseInWords(int errorNumber)
{
    switch (errorNumber) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:  // the file may grow no further: for the user, as a full disk
        return "磁盘已满，请腾出磁盘空间后再试";
    case EACCES:
    case EPERM:
        return "没有权限，请检查这个文件和它所在文件夹的权限";
    case EROFS:
        return "磁盘是只读的，无法写入";
    case EISDIR:
        return "这是一个文件夹，不是文件";
    case ENOENT:
        return "文件或它所在的文件夹不存在";
    case ENOTDIR:
        return "路径中有一段不是文件夹";
    case EBUSY:
    case ETXTBSY:
    case EAGAIN:
        return "文件正被其他程序使用，请关闭那个程序后再试";
    case EIO:
        return "磁盘读写出错，磁盘可能已损坏";
    case ENAMETOOLONG:
        return "文件名太长";
    case EMFILE:
    case ENFILE:
        return "同时打开的文件太多";
    case ENOMEM:
        return "内存不足";
    case ENODEV:
        return "这不是普通文件";
    case ELOOP:
        return "路径中的符号链接绕成了圈，指不到文件";
    // No error gives no cause, so FileFailureText closes the message right after the path.
    case 0:
        return "";
    default:
        return "系统报告了错误（错误号 " + std::to_string(errorNumber) + "）";
    }
}

std::string FileFailureText(const std::string &doing, const std::string &path, const std::string &cause,
                            const std::string &detail)
{
    std::string text = doing + " [" + path + "]";
    text += cause.empty() ? "。" : "：" + cause + "。";
    if (!detail.empty())
        text += "\n详细信息：" + detail;
    return text;
}

std::string FileFailureText(const std::string &doing, const std::string &path, int errorNumber)
{
    // For a number without words, the cause names the number and strerror's text follows it as
    // detail.
    return FileFailureText(doing, path, CauseInWords(errorNumber), errorNumber ? std::strerror(errorNumber) : "");
}

std::string FailureForUser(const std::string &failureText)
{
    // A text opening with an ASCII letter is taken as a library's and wrapped; so is an empty
    // text.
    if (!failureText.empty() && !std::isalpha(static_cast<unsigned char>(failureText.front())))
        return failureText;
    return "操作未能完成：程序遇到了意外的错误。\n详细信息：" + failureText;
}

int NotAFileError(const std::string &path)
{
    struct stat status {};
    // stat follows symbolic links, so a link to a plain file counts as a file.
    if (::stat(path.c_str(), &status) != 0)
        return errno;
    if (S_ISDIR(status.st_mode))
        return EISDIR;
    return S_ISREG(status.st_mode) ? 0 : ENODEV;
}
