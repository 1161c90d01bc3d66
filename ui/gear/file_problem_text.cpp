#include "ui/gear/file_problem_text.h"

#include <QCoreApplication>

#include <array>

namespace velra::ui::gear {

namespace {

using Kind = velra::ui::FileProblemKind;

constexpr const char* kContext = "velra::ui::gear::FileProblemText";

struct Wording {
    Kind kind;
    const char* text;
};

// One wording for each kind; "%1" is the limit of a file too large, and the
// system's error number of any other problem, which tells a helper what
// happened where the program cannot.
constexpr std::array kWordings{
    Wording{Kind::DiskFull,
            QT_TRANSLATE_NOOP("velra::ui::gear::FileProblemText", "ディスクの空きが足りません")},
    Wording{Kind::NoPermission,
            QT_TRANSLATE_NOOP("velra::ui::gear::FileProblemText", "アクセスが許可されていません")},
    Wording{Kind::ReadOnlyFileSystem,
            QT_TRANSLATE_NOOP("velra::ui::gear::FileProblemText", "読み取り専用のディスクです")},
    Wording{Kind::FolderMissing,
            QT_TRANSLATE_NOOP("velra::ui::gear::FileProblemText", "フォルダーがありません")},
    Wording{Kind::FileMissing,
            QT_TRANSLATE_NOOP("velra::ui::gear::FileProblemText", "ファイルがありません")},
    Wording{Kind::NotRegularFile,
            QT_TRANSLATE_NOOP("velra::ui::gear::FileProblemText",
                              "通常のファイルではありません（フォルダー、デバイス、パイプなど）")},
    Wording{Kind::TooLarge, QT_TRANSLATE_NOOP("velra::ui::gear::FileProblemText",
                                              "ファイルが大きすぎます（%1 バイトまで）")},
    Wording{Kind::Other, QT_TRANSLATE_NOOP("velra::ui::gear::FileProblemText",
                                           "システムのエラーです（エラー番号 %1）")},
};

}  // namespace

QString FileProblemText(const velra::ui::FileProblem& problem) {
    const Wording* wording = &kWordings.back();
    for (const Wording& each : kWordings)
        if (each.kind == problem.kind) wording = &each;
    const QString text = QCoreApplication::translate(kContext, wording->text);
    if (wording->kind == Kind::TooLarge) return text.arg(problem.limit);
    if (wording->kind == Kind::Other) return text.arg(problem.error);
    return text;
}

}  // namespace velra::ui::gear
