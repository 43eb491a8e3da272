// TRegistry stand-in: keys and string values kept in an ini file under $XDG_CONFIG_HOME/Mossbrook/
// (one section per root and key path), except the Run key, whose values are XDG autostart entries
// "<autostart folder>/<value name>.desktop" that start the program at log-in.
#pragma once

#include <stdexcept>
#include <string>

enum class HKEY { HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE };
using enum HKEY;

// Failure to create a key or write a value.
class ERegistryException;

// Registry access object with the framework's names.
class TRegistry {
public:
    TRegistry() = default;

    HKEY RootKey = HKEY_CURRENT_USER;
    bool OpenKey(const std::string &key, bool canCreate);  // false when absent and not created
    bool KeyExists(const std::string &key) const;
    std::string ReadString(const std::string &name) const;  // "" when absent
    void WriteString(const std::string &name, const std::string &value);  // ERegistryException on failure
    bool DeleteValue(const std::string &name);                             // false when absent
    bool ValueExists(const std::string &name) const;

private:
    std::string Section(const std::string &key) const;
    bool IsRunKey() const;
    std::string FCurrentKey;  // normalised path of the open key, "" when none
};

class ERegistryException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Folder seams: where the registry file and the autostart entries live (tests point them at a
// temporary folder). Empty resets to the XDG defaults.
void SetRegistryFolders(const std::string &configFolder, const std::string &autostartFolder);
std::string RegistryFilePath();
std::string AutostartFolder();
