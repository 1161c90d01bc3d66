// Why a set-up file or a link was refused: a file of its own beside
// problems.cpp, as a file can be wrong in more ways than a field.
#include "core/gear/catalogue/derailleurs.h"
#include "core/gear/texts/words.h"
#include "core/gear/wording/problems.h"

#include <optional>
#include <string>
#include <utility>

namespace velra::gear {

namespace {

// Where the reader stopped, counted from 1.
std::string ByteText(const SetupFileProblem& problem) {
    return std::to_string(problem.byte.value_or(0));
}

// A problem of the file as a whole, in a sentence of its own; none for a
// refused value.
std::optional<std::string> FileText(const SetupFileProblem& problem, Language language) {
    using Kind = SetupFileProblem::Kind;
    const auto limit = static_cast<int>(problem.limit);
    switch (problem.kind) {
        case Kind::TooLarge:
            return Counted("ファイルが大きすぎます（%nバイトまで）", limit, language);
        case Kind::NulByte:
            return Format(Word("NULバイトがあります（%1バイト目）", language), {ByteText(problem)});
        case Kind::NotJson:
            return Format(Word("JSONとして読めません（%1バイト目）", language), {ByteText(problem)});
        case Kind::TooDeep:
            return Format(Counted("入れ子が%n段より深くなっています（%1バイト目）", limit, language),
                          {ByteText(problem)});
        case Kind::DuplicateKey:
            // One pass, so that a key holding "%1" stays as it is.
            return Format(Word("\"%1\": 同じ項目が2つあります（%2バイト目）", language),
                          {problem.path, ByteText(problem)});
        case Kind::MissingKey:
            return Format("%1: %2", {problem.path, Word("項目がありません", language)});
        case Kind::UnknownHub:
            // The set-up's hub as a whole: its ratios are not the catalogue's.
            return std::string(Word("内装変速ハブのギア比がカタログにありません", language));
        default:
            return std::nullopt;
    }
}

// Why the value at the problem's path was refused.
std::string ValueReason(const SetupFileProblem& problem, char separator, Language language) {
    using Kind = SetupFileProblem::Kind;
    switch (problem.kind) {
        case Kind::NotAnObject:
            return std::string(Word("JSONのオブジェクトではありません", language));
        case Kind::OtherFormat:
            return std::string(Word("このプログラムの設定ファイルではありません", language));
        case Kind::NewerVersion:
            return Format(Word("新しい版のファイルです（読めるのは版%1まで）", language),
                          {std::to_string(kSetupFileVersion)});
        case Kind::NotAVersion:
            return std::string(Word("版の番号ではありません", language));
        case Kind::VersionOutOfRange: {
            // Appended rather than added to a literal, which GCC 12 at -O3
            // mistakes for an overlapping copy.
            std::string versions(1, '1');
            versions += RangeDash(language);
            versions += std::to_string(kSetupFileVersion);
            return Format(Word("範囲外です（%1）", language), {versions});
        }
        case Kind::UnknownKey:
            return std::string(Word("知らない項目です", language));
        case Kind::NotAnInteger:
            return std::string(Word("整数ではありません", language));
        case Kind::NotAnIntegerList:
            return std::string(Word("整数の配列ではありません", language));
        case Kind::UnknownUnit:
            // The names a file writes, whatever the window shows.
            return Format(Word("\"%1\" か \"%2\" のどちらかにしてください", language),
                          {UnitName(SpeedUnit::Kmh), UnitName(SpeedUnit::Mph)});
        case Kind::InvalidSetup:
            return SetupProblemText(*problem.setup, separator, language);
        case Kind::NotATyreSize:
            return TyreSizeProblemText(*problem.tyre, language);
        case Kind::NotANumber:
            return std::string(Word("数ではありません", language));
        case Kind::InvalidClimb:
            return ClimbProblemText(*problem.climb, separator, language);
        case Kind::InvalidFit:
            return FitProblemText(*problem.fit, separator, language);
        case Kind::UnknownDerailleurClass:
            return std::string(Word("ディレイラーの種類の一覧にありません", language));
        case Kind::ClassAndTypedDerailleur:
            return std::string(Word("ディレイラーの種類と、入力したディレイラーの値は同時に指定できません", language));
        case Kind::RetiredDerailleurClass: {
            // The file names no one class, so the reader does not pick one:
            // the rider writes the key of the cage they have.
            std::string successors;
            for (const std::string_view key : RetiredClass(problem.retiredClass)->successors) {
                if (!successors.empty()) successors += Word("、", language);
                ((successors += '"') += key) += '"';
            }
            return Format(Word("この種類は実際のケージごとの種類に分かれました。"
                               "%1 のうち合うものに書き換えてください",
                               language),
                          {successors});
        }
        case Kind::TooPrecise:
            // A reason after the value, not a sentence of its own as under a
            // field: English writes it in lower case.
            return problem.limit == 0
                       ? std::string(Word("整数ではありません", language))
                       : Counted("小数は%n桁までです", "a file's value refused",
                                 static_cast<int>(problem.limit), language);
        default:
            break;
    }
    return {};
}

}  // namespace

std::string SetupFileProblemText(const SetupFileProblem& problem, char separator,
                                 Language language) {
    if (auto whole = FileText(problem, language)) return *std::move(whole);
    std::string reason = ValueReason(problem, separator, language);
    if (problem.path.empty()) return reason;
    // One pass, so that a value holding "%1" stays as it is.
    return Format("%1 = %2: %3", {problem.path, problem.shownValue, reason});
}

std::string LinkProblemText(const LinkProblem& problem, char separator, Language language) {
    using Kind = LinkProblem::Kind;
    std::string reason;
    switch (problem.kind) {
        case Kind::TooLong:
            reason = Counted("リンクが長すぎます（%n文字まで）", static_cast<int>(kMaxLinkLength),
                             language);
            break;
        case Kind::NotALink:
            reason = Word("このプログラムのリンクではありません", language);
            break;
        case Kind::NewerVersion:
            reason = Format(Word("新しい版のリンクです（読めるのは版%1まで）", language),
                            {std::to_string(kLinkVersion)});
            break;
        case Kind::InvalidSetup:
            reason = Format(Word("設定 %1: %2", language),
                            {std::string_view(&problem.side, 1),
                             SetupProblemText(*problem.setup, separator, language)});
            break;
    }
    return Format(Word("リンクを開けないため、最初の設定で開きました: %1", language),
                  {reason});
}

}  // namespace velra::gear
