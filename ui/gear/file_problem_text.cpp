#include "ui/gear/file_problem_text.h"

#include "ui/gear/texts.h"

#include <array>

namespace velra::ui::gear {

namespace {

using Kind = velra::ui::FileProblemKind;

struct Wording {
    Kind kind;
    const char* text;
};

// One wording for each kind; "%1" is the limit of a file too large, and the
// system's error number of any other problem, which tells a helper what
// happened where the program cannot.
constexpr std::array kWordings{
    Wording{Kind::DiskFull,
            QT_TRANSLATE_NOOP("velra::ui::gear::Texts", "ディスクの空きが足りません")},
    Wording{Kind::NoPermission,
            QT_TRANSLATE_NOOP("velra::ui::gear::Texts", "アクセスが許可されていません")},
    Wording{Kind::ReadOnlyFileSystem,
            QT_TRANSLATE_NOOP("velra::ui::gear::Texts", "読み取り専用のディスクです")},
    Wording{Kind::FolderMissing,
            QT_TRANSLATE_NOOP("velra::ui::gear::Texts", "フォルダーがありません")},
    Wording{Kind::FileMissing, QT_TRANSLATE_NOOP("velra::ui::gear::Texts", "ファイルがありません")},
    Wording{Kind::NotRegularFile,
            QT_TRANSLATE_NOOP("velra::ui::gear::Texts",
                              "通常のファイルではありません（フォルダー、デバイス、パイプなど）")},
    Wording{Kind::TooLarge,
            QT_TRANSLATE_NOOP("velra::ui::gear::Texts", "ファイルが大きすぎます（%1 バイトまで）")},
    Wording{Kind::Other,
            QT_TRANSLATE_NOOP("velra::ui::gear::Texts", "システムのエラーです（エラー番号 %1）")},
};

}  // namespace

QString FileProblemText(const velra::ui::FileProblem& problem) {
    const Wording* wording = &kWordings.back();
    for (const Wording& each : kWordings)
        if (each.kind == problem.kind) wording = &each;
    const QString text = Texts::tr(wording->text);
    if (wording->kind == Kind::TooLarge) return text.arg(problem.limit);
    if (wording->kind == Kind::Other) return text.arg(problem.error);
    return text;
}

}  // namespace velra::ui::gear
