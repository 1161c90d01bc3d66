#include "ui/common/file_names.h"

#include "core/common/preview.h"
#include "ui/common/utf8_text.h"

#include <dirent.h>
#include <sys/stat.h>

#include <QFile>
#include <QStringList>

#include <memory>

namespace velra::ui {

namespace {

std::string Encoded(const QString& name) {
    const QByteArray bytes = QFile::encodeName(name);
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

bool Exists(const std::string& path) {
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0;
}

// The one entry of `folder` that the toolkit shows as `part`, or `part`
// encoded when there is none or more than one.
std::string EntryShownAs(const std::string& folder, const QString& part) {
    const std::unique_ptr<DIR, int (*)(DIR*)> entries(::opendir(folder.c_str()), &::closedir);
    std::string found;
    int matches = 0;
    if (entries) {
        while (const dirent* entry = ::readdir(entries.get())) {
            if (QFile::decodeName(entry->d_name) != part) continue;
            found = entry->d_name;
            ++matches;
        }
    }
    return matches == 1 ? found : Encoded(part);
}

}  // namespace

std::string PathBytes(const QString& name) {
    const std::string encoded = Encoded(name);
    if (!name.contains(QChar::ReplacementCharacter) || Exists(encoded)) return encoded;
    const QStringList parts = name.split(QLatin1Char('/'));
    std::string path;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (i > 0) path += '/';
        if (!parts[i].contains(QChar::ReplacementCharacter)) {
            path += Encoded(parts[i]);
            continue;
        }
        // The folder that holds this part: the root after "/", the working
        // folder for a relative first part.
        const std::string folder = path.empty() ? "." : path == "/" ? path : path.substr(0, path.size() - 1);
        path += EntryShownAs(folder, parts[i]);
    }
    return path;
}

QString ShownPath(std::string_view pathBytes) { return ToQString(ShownFileName(pathBytes)); }

QString ShownFileNameOf(std::string_view pathBytes) {
    const std::size_t slash = pathBytes.rfind('/');
    return ShownPath(slash == std::string_view::npos ? pathBytes : pathBytes.substr(slash + 1));
}

}  // namespace velra::ui
