#include "desktop/native/write_file.h"

#include <QDir>
#include <QSaveFile>
#include <iostream>

namespace kovira::desktop {

namespace {

/// Makes the folders that are missing on the way, for the owner only. A failure shows when the file is opened.
void makeFolders(const std::filesystem::path& folder) {
    std::error_code error;
    if (folder.empty() || std::filesystem::exists(folder, error)) return;
    makeFolders(folder.parent_path());
    QDir().mkdir(QString::fromStdString(folder.string()),
                 QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

}  // namespace

bool writeFile(const std::filesystem::path& path, std::string_view bytes) {
    makeFolders(path.parent_path());

    QSaveFile file(QString::fromStdString(path.string()));
    if (file.open(QIODevice::WriteOnly)) {
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
        if (file.commit()) return true;
    }
    std::cerr << "kovira: cannot write " << path << ": " << file.errorString().toStdString() << '\n';
    return false;
}

}  // namespace kovira::desktop
