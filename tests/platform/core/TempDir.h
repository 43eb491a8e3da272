// A temporary folder for one test, removed with everything in it afterwards.
#pragma once

#include <QTemporaryDir>
#include <string>

class TempDir {
public:
    std::string Path(const std::string &name = "") const { return FDir.path().toStdString() + "/" + name; }

private:
    QTemporaryDir FDir;
};
