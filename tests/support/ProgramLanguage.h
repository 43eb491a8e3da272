// Whether a message to the user says its cause in the program's language: English (a library's
// text) may stand only after "详细信息：", and in names of files, sections and keys.
#pragma once

#include <regex>
#include <string>

// The first run of English words in `message` outside its detail and its bracketed names; empty when
// there is none.
inline std::string EnglishBeforeDetail(const std::string &message)
{
    std::string said = message.substr(0, message.find("详细信息："));
    said = std::regex_replace(said, std::regex(R"(\[[^\]]*\])"), "[]");  // file, section and key names
    std::smatch english;
    if (std::regex_search(said, english, std::regex(R"([A-Za-z']+ [A-Za-z']+)")))
        return english.str();
    return {};
}
