// Where the steel tables are found: the `data` folder of the current folder, else the one
// beside the executable, else the one in the installed share folder.
#pragma once

#include <QString>
#include <QStringList>

namespace fremoa {

// The candidate folders in the order they are tried.
QStringList DataFolderCandidates(const QString& currentFolder, const QString& executableFolder,
                                 const QString& shareFolder);

// The first candidate that holds at least one table file (*.dat); failing that the first
// that exists; failing that the current folder's `data` (which then lists nothing).
// The result has no trailing separator.
QString FindDataFolder(const QString& currentFolder, const QString& executableFolder,
                       const QString& shareFolder);

// The table files (*.dat) of the folder, name and extension only, in name order.
QStringList ListTableFiles(const QString& dataFolder);

}  // namespace fremoa
