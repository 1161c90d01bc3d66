#pragma once
// What the file tests of the gear window share: its two languages with the
// sentences that name a failed file, the reasons as each language words
// them, and ways to look at a folder other than through the code under test.
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QString>

#include <ostream>

namespace velra::test {

struct WindowLanguage {
    const char* name;
    QLocale locale;
    const char* saveFailed;
    const char* openFailed;
    const char* exportFailed;
};

inline const WindowLanguage kJapanese{"Japanese", QLocale::c(), "%1 に保存できません: %2",
                                      "%1 を開けません: %2", "%1 に書き出せません: %2"};
inline const WindowLanguage kEnglish{"English", QLocale(QLocale::English, QLocale::UnitedStates),
                                     "Cannot save %1: %2", "Cannot open %1: %2",
                                     "Cannot write %1: %2"};

// Failures and test lists name the cases instead of dumping their bytes.
inline void PrintTo(const WindowLanguage& language, std::ostream* os) { *os << language.name; }

// A reason as each language words it.
struct Reason {
    const char* japanese;
    const char* english;
};

inline constexpr Reason kDiskFull{"ディスクの空きが足りません",
                                  "there is not enough space on the disk"};
inline constexpr Reason kNotRegular{
    "通常のファイルではありません（フォルダー、デバイス、パイプなど）",
    "it is not a regular file (but a folder, a device, a pipe or the like)"};
inline constexpr Reason kFolderMissing{"フォルダーがありません", "the folder does not exist"};
inline constexpr Reason kFileMissing{"ファイルがありません", "the file does not exist"};
// A set-up file's limit, 2^20 = 1,048,576 bytes.
inline constexpr Reason kTooLarge{"ファイルが大きすぎます（1048576 バイトまで）",
                                  "the file is too large (1048576 bytes at most)"};

inline QString Worded(const WindowLanguage& language, const Reason& reason) {
    return QString::fromUtf8(language.locale.language() == QLocale::English ? reason.english
                                                                            : reason.japanese);
}

// The sentence of a failed save, open or export: `sentence` is one of the
// language's, e.g. language.saveFailed.
inline QString Message(const char* sentence, const QString& path, const WindowLanguage& language,
                       const Reason& reason) {
    return QString::fromUtf8(sentence).arg(path, Worded(language, reason));
}

// Every name in `folder`, hidden ones too: a save's leftover shows here.
inline QStringList Names(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                  QDir::NoDotAndDotDot);
}

// The file type bits of whatever `path` names, 0 when nothing does.
inline mode_t TypeAt(const QString& path) {
    struct stat status {};
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0) return 0;
    return status.st_mode & S_IFMT;
}

}  // namespace velra::test
