#pragma once

#include <QString>
#include <QTemporaryDir>

// A fresh folder for one test (a data folder, a database file), removed when the test ends.
class TempDir {
public:
    TempDir();
    QString path() const { return _dir.path(); }
    QString file(const QString& name) const { return _dir.filePath(name); }

private:
    QTemporaryDir _dir;
};
