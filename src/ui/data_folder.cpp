#include "ui/data_folder.h"

#include <QDir>
#include <QFileInfo>

namespace fremoa {

QStringList DataFolderCandidates(const QString& currentFolder, const QString& executableFolder,
                                 const QString& shareFolder) {
  QStringList out;
  for (const QString& base : {currentFolder, executableFolder, shareFolder}) {
    if (base.isEmpty()) continue;
    const QString folder = QDir::cleanPath(base + QStringLiteral("/data"));
    if (!out.contains(folder)) out << folder;
  }
  return out;
}

QString FindDataFolder(const QString& currentFolder, const QString& executableFolder,
                       const QString& shareFolder) {
  const QStringList candidates = DataFolderCandidates(currentFolder, executableFolder, shareFolder);
  for (const QString& folder : candidates) {
    if (!ListTableFiles(folder).isEmpty()) return folder;
  }
  for (const QString& folder : candidates) {
    if (QFileInfo(folder).isDir()) return folder;
  }
  return candidates.isEmpty() ? QString() : candidates.front();
}

QStringList ListTableFiles(const QString& dataFolder) {
  if (dataFolder.isEmpty()) return {};
  QDir dir(dataFolder);
  if (!dir.exists()) return {};
  return dir.entryList({QStringLiteral("*.dat")}, QDir::Files | QDir::Readable,
                       QDir::Name | QDir::IgnoreCase);
}

}  // namespace fremoa
