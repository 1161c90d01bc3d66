/*
 * Turns the gear core's words and problems into QStrings for the window. Nearly every function
 * passes its arguments and WindowLanguage() to a core wording function and converts the UTF-8
 * result with ToQString. Only a few texts are composed here from catalogue words looked up with Tr
 * and TrCounted and filled in with arg: the title with a file name, file and print problems, and
 * the notes on settings.
 */
#include "ui/gear/texts.h"

#include "core/gear/catalogue/derailleurs.h"
#include "core/gear/climb/field_units.h"
#include "core/gear/find/inputs.h"
#include "core/gear/setup_text.h"
#include "core/gear/teeth_list.h"
#include "core/gear/texts/words.h"
#include "core/gear/wording/problems.h"
#include "core/gear/wording/table.h"
#include "ui/common/utf8_text.h"
#include "ui/gear/translation.h"

namespace velra::ui::gear {

// Each call reads WindowLanguage() afresh, so a text built before UseLanguage changes the language
// stays in the old language.
QString Tr(const char* japanese) {
    return ToQString(velra::gear::Word(japanese, WindowLanguage()));
}

QString Tr(const char* japanese, const char* note) {
    return ToQString(velra::gear::Word(japanese, note, WindowLanguage()));
}

// Takes the same language lookup as Tr, with `count` choosing the counted form.
QString TrCounted(const char* japanese, int count) {
    return ToQString(velra::gear::Counted(japanese, count, WindowLanguage()));
}

QString TrCounted(const char* japanese, const char* note, int count) {
    return ToQString(velra::gear::Counted(japanese, note, count, WindowLanguage()));
}

QString WindowTitle() { return Tr("ギア表 — velra"); }

QString WindowTitleOfFile(const QString& fileName) {
    // Qt takes the first "[*]" for the mark and shows "[*][*]" as a plain
    // "[*]": a name holding one stays as it is.
    QString name = fileName;
    name.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
    // The two-argument arg fills both places in one pass, so a "%2" inside the file name is not
    // replaced by the title.
    return QStringLiteral("%1[*] — %2").arg(name, WindowTitle());
}

// The unit symbol is looked up without the window's language.
QString UnitText(velra::gear::SpeedUnit unit) { return ToQString(velra::gear::UnitSymbol(unit)); }

QString GearName(const velra::gear::GearRow& row) {
    return ToQString(velra::gear::GearName(row, WindowLanguage()));
}

QString GearName(const velra::gear::GearCadence& gear) {
    return ToQString(velra::gear::GearName(gear, WindowLanguage()));
}

QString ChartDotName(const velra::gear::ChartDot& dot) {
    return ToQString(velra::gear::ChartDotName(dot, WindowLanguage()));
}

QString RangeDash() { return ToQString(velra::gear::RangeDash(WindowLanguage())); }

// Written by the common DecimalText rather than a gear wording, with the caller's separator.
QString FigureText(Decimal figure, char separator) {
    return ToQString(DecimalText(figure, separator));
}

QString SignedText(Decimal figure, char separator) {
    return ToQString(velra::gear::SignedText(figure, separator));
}

QString TeethText(const std::vector<int>& teeth) {
    return ToQString(velra::gear::TeethText(teeth));
}

// The name goes to the core as UTF-8, and the line comes back in the window's language.
QString SetupLine(const QString& name, const velra::gear::Setup& setup, char separator) {
    return ToQString(velra::gear::SetupLine(ToUtf8(name), setup, separator, WindowLanguage()));
}

QString SetupProblemText(const velra::gear::SetupProblem& problem, char separator) {
    return ToQString(velra::gear::SetupProblemText(problem, separator, WindowLanguage()));
}

QString SetupFileProblemText(const velra::gear::SetupFileProblem& problem, char separator) {
    return ToQString(velra::gear::SetupFileProblemText(problem, separator, WindowLanguage()));
}

QString MaxStepProblemText(const velra::gear::MaxStepValue& value, char separator) {
    return ToQString(velra::gear::MaxStepProblemText(value, separator, WindowLanguage()));
}

QString ClimbProblemText(const velra::gear::ClimbProblem& problem, char separator) {
    return ToQString(velra::gear::ClimbProblemText(problem, separator, WindowLanguage()));
}

QString TargetProblemText(const velra::gear::TargetProblem& problem, char separator) {
    return ToQString(velra::gear::TargetProblemText(problem, separator, WindowLanguage()));
}

QString TyreSizeProblemText(const velra::gear::TyreSizeProblem& problem) {
    return ToQString(velra::gear::TyreSizeProblemText(problem, WindowLanguage()));
}

QString SetupFieldMessage(velra::gear::SetupField field) {
    return ToQString(velra::gear::SetupFieldMessage(field, WindowLanguage()));
}

// Each known kind has a fixed text; only the remaining kinds show the system's error number.
QString FileProblemText(const velra::ui::FileProblem& problem) {
    using FileKind = velra::ui::FileProblemKind;
    switch (problem.kind) {
        case FileKind::DiskFull:
            return Tr("ディスクの空きが足りません");
        case FileKind::NoPermission:
            return Tr("アクセスが許可されていません");
        case FileKind::ReadOnlyFileSystem:
            return Tr("読み取り専用のディスクです");
        case FileKind::FolderMissing:
            return Tr("フォルダーがありません");
        case FileKind::FileMissing:
            return Tr("ファイルがありません");
        case FileKind::NotRegularFile:
            return Tr("通常のファイルではありません（フォルダー、デバイス、パイプなど）");
        case FileKind::TooLarge:
            // The limit is counted in the window's plural forms.
            return TrCounted("ファイルが大きすぎます（%n バイトまで）",
                             static_cast<int>(problem.limit));
        // Other leaves the switch, as does any kind this switch does not list, and ends at the
        // error-number text.
        case FileKind::Other:
            break;
    }
    // The system's error number tells a helper what happened where the
    // program cannot.
    return Tr("システムのエラーです（エラー番号 %1）").arg(problem.error);
}

// Any problem other than TableDoesNotFit is worded as the chart not fitting.
QString PrintProblemText(velra::gear::PrintProblem problem) {
    if (problem == velra::gear::PrintProblem::TableDoesNotFit)
        return Tr(
            "印刷しませんでした: 余白の内側に表の1行が収まりません。"
            "余白を小さくするか、大きい用紙を選んでください。");
    return Tr(
        "印刷しませんでした: 余白の内側にグラフが収まりません。"
        "余白を小さくするか、大きい用紙を選んでください。");
}

// The two-argument arg fills %1 with the path and %2 with the reason in one pass, so a "%2" in the
// path is not replaced by the reason.
QString SettingsUnreadableText(const QString& path, const velra::ui::FileProblem& problem) {
    return Tr("設定ファイル %1 を読めません: %2\n"
              "ウィンドウは最初の設定で開き、今回の設定は保存されません。"
              "セットアップは [ファイル] > [名前を付けて保存] でファイルに保存できます。")
        .arg(path, FileProblemText(problem));
}

// The reason uses the same FileProblemText wording as the unreadable case.
QString SettingsUnwritableText(const QString& path, const velra::ui::FileProblem& problem) {
    return Tr("設定ファイル %1 に書き込めません: %2\n"
              "今回の設定は、次にウィンドウを開いたときには戻りません。"
              "セットアップは [ファイル] > [名前を付けて保存] でファイルに保存できます。")
        .arg(path, FileProblemText(problem));
}

QString ReplacedSettingsText(const std::vector<velra::gear::ReplacedSetting>& replaced) {
    // A list that kept some of its entries was not reset: said apart, so
    // that the note says what the window shows.
    QStringList reset;
    QStringList lists;
    // The conditional yields the chosen list itself, so << appends to it: EntriesDropped goes to
    // lists, and any other kind goes to reset.
    for (const auto& setting : replaced)
        (setting.kind == velra::gear::ReplacedSetting::Kind::EntriesDropped ? lists : reset)
            << ToQString(setting.key);
    QStringList sentences;
    // For example, two reset keys give one counted sentence with their keys joined by ", ", and a
    // list that dropped entries adds a second sentence.
    if (!reset.isEmpty())
        sentences << TrCounted(
                         "保存されていた設定のうち %n "
                         "項目は使える値でなかったため、初期値に戻しました: %1",
                         static_cast<int>(reset.size()))
                         .arg(reset.join(QStringLiteral(", ")));
    if (!lists.isEmpty())
        sentences << Tr("保存されていた一覧から、使えない項目と数を超えた項目を除き、"
                        "残りはそのまま使います: %1")
                         .arg(lists.join(QStringLiteral(", ")));
    // With nothing replaced, both lists stay empty and the result is an empty string.
    return sentences.join(QLatin1Char('\n'));
}

}  // namespace velra::ui::gear
