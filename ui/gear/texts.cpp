#include "ui/gear/texts.h"

#include "core/gear/catalogue/derailleurs.h"
#include "core/gear/climb/field_units.h"
#include "core/gear/find/inputs.h"
#include "core/gear/setup_text.h"
#include "core/gear/teeth_list.h"
#include "core/gear/texts/words.h"
#include "ui/common/utf8_text.h"
#include "ui/gear/translation.h"

namespace velra::ui::gear {

QString Tr(const char* japanese) {
    return ToQString(velra::gear::Word(japanese, WindowLanguage()));
}

QString Tr(const char* japanese, const char* note) {
    return ToQString(velra::gear::Word(japanese, note, WindowLanguage()));
}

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
    return QStringLiteral("%1[*] — %2").arg(name, WindowTitle());
}

QString UnitText(velra::gear::SpeedUnit unit) {
    return unit == velra::gear::SpeedUnit::Mph ? QStringLiteral("mph") : QStringLiteral("km/h");
}

namespace {

QString GearNameOf(int chainring, int sprocket, std::optional<int> hubGear) {
    const QString teeth = QStringLiteral("%1×%2").arg(chainring).arg(sprocket);
    // A hub's gears share their teeth; the hub gear tells them apart.
    return hubGear ? Tr("%1 %2速").arg(teeth).arg(*hubGear + 1) : teeth;
}

}  // namespace

QString GearName(const velra::gear::GearRow& row) {
    return GearNameOf(row.chainring, row.sprocket, row.hubGear);
}

QString GearName(const velra::gear::GearCadence& gear) {
    return GearNameOf(gear.chainring, gear.sprocket, gear.hubGear);
}

QString ChartDotName(const velra::gear::ChartDot& dot) {
    return ToQString(dot.setupPrefix) + GearNameOf(dot.chainring, dot.sprocket, dot.hubGear) +
           QLatin1Char(' ') + ToQString(dot.figureText);
}

QString RangeDash() { return Tr("～", "between the ends of a range"); }

QString FigureText(Decimal figure, char separator) {
    return ToQString(DecimalText(figure, separator));
}

QString SignedText(Decimal figure, char separator) {
    const QString text = FigureText(figure, separator);
    return figure.scaled > 0 ? QLatin1Char('+') + text : text;
}

QString TeethText(const std::vector<int>& teeth) {
    return ToQString(velra::gear::TeethText(teeth));
}

namespace {

using velra::gear::SetupField;

// A value of a set-up field in the field's unit, as a number: 1500 tenths
// of a millimetre are "150", 100 thousandths "0.1" or "0,1".
QString ValueText(SetupField field, int value, char separator) {
    return ToQString(velra::gear::SetupValueText(field, value, separator));
}

}  // namespace

QString SetupLine(const QString& name, const velra::gear::Setup& setup, char separator) {
    // The crank as its list shows it, with its one decimal.
    return Tr("%1: チェーンリング %2 / スプロケット %3 / 周長 %4 mm / クランク %5 mm / "
              "%6 rpm / %7 %8")
        .arg(name, TeethText(setup.chainrings), TeethText(setup.sprockets))
        .arg(setup.circumferenceMm)
        .arg(FigureText({setup.crankTenthMm, 1}, separator))
        .arg(setup.cadenceRpm)
        .arg(ValueText(SetupField::Speed, setup.speedMilli, separator), UnitText(setup.unit));
}

namespace {

// Why a typed text is no number of a field of `decimals` places; nothing
// when what the field takes says it all (nothing was typed).
QString ReadingText(NumberProblem reading, int decimals, char separator) {
    switch (reading) {
        case NumberProblem::Empty:
            return {};
        case NumberProblem::NotANumber:
            if (decimals == 0) return Tr("整数として読めません");
            // Under a locale with a decimal comma the point is read as well.
            if (separator == '.') return Tr("数として読めません（小数点は「.」）");
            return Tr("数として読めません（小数点は「%1」か「.」）").arg(QLatin1Char(separator));
        case NumberProblem::TooManyDecimals:
            if (decimals == 0) return Tr("小数は入力できません");
            return TrCounted("小数は%n桁までです", decimals);
        case NumberProblem::TooLarge:
            return Tr("桁が多すぎます");
    }
    return {};
}

// The reason a text was not taken, then what the field takes.
QString WithReason(const QString& reason, const QString& valid) {
    if (reason.isEmpty()) return valid;
    return Tr("%1。%2", "a reason, then what the field takes").arg(reason, valid);
}

QString CountText(const velra::gear::SetupProblem& problem) {
    const QString min = QString::number(problem.valid.min);
    const QString max = QString::number(problem.valid.max);
    switch (problem.field) {
        case SetupField::Chainrings:
            return Tr("チェーンリングの数は%1～%2の範囲で入力してください").arg(min, max);
        case SetupField::Sprockets:
            return Tr("スプロケットの数は%1～%2の範囲で入力してください").arg(min, max);
        default:
            return Tr("内装変速の段数は%1～%2の範囲で入力してください").arg(min, max);
    }
}

// Out of range, off its step or out of order: each field says its range.
QString RangeText(const velra::gear::SetupProblem& problem, char separator) {
    const QString min = ValueText(problem.field, problem.valid.min, separator);
    const QString max = ValueText(problem.field, problem.valid.max, separator);
    switch (problem.field) {
        case SetupField::Chainrings:
            return Tr("チェーンリングの歯数は%1～%2の範囲で入力してください").arg(min, max);
        case SetupField::Sprockets:
            return Tr("スプロケットの歯数は%1～%2の範囲で入力してください").arg(min, max);
        case SetupField::Circumference:
            if (problem.kind == velra::gear::SetupProblem::Kind::NotTheTyres)
                return Tr("タイヤサイズの周長 %1 mm と違います").arg(min);
            return Tr("周長は%1～%2 mmの範囲で入力してください").arg(min, max);
        case SetupField::Crank:
            return Tr("クランク長は%1～%2 mm（%3 mm刻み）の範囲で入力してください")
                .arg(min, max, ValueText(problem.field, problem.step, separator));
        case SetupField::Cadence:
            return Tr("ケイデンスは%1～%2 rpmの範囲で入力してください").arg(min, max);
        case SetupField::Speed:
            return Tr("速度は%1～%2 %3の範囲で入力してください")
                .arg(min, max, UnitText(problem.unit));
        case SetupField::HubRatios:
            return Tr("内装変速のギア比は%1～%2の範囲で入力してください（小さい順）").arg(min, max);
    }
    return {};
}

// Where the reader stopped, counted from 1.
QString ByteText(const velra::gear::SetupFileProblem& problem) {
    return QString::number(problem.byte.value_or(0));
}

}  // namespace

QString SetupProblemText(const velra::gear::SetupProblem& problem, char separator) {
    using Kind = velra::gear::SetupProblem::Kind;
    switch (problem.kind) {
        case Kind::Count:
            return CountText(problem);
        case Kind::OneForAHub:
            return problem.field == SetupField::Chainrings
                       ? Tr("内装変速ではチェーンリングを1枚にしてください")
                       : Tr("内装変速ではスプロケットを1枚にしてください");
        case Kind::OutOfRange:
        case Kind::OffStep:
        case Kind::NotAscending:
        case Kind::NotTheTyres:
            return RangeText(problem, separator);
        case Kind::Unreadable:
            return WithReason(
                ReadingText(problem.reading, velra::gear::DecimalsOf(problem.field), separator),
                RangeText(problem, separator));
    }
    return {};
}

QString SetupFileProblemText(const velra::gear::SetupFileProblem& problem, char separator) {
    using Kind = velra::gear::SetupFileProblem::Kind;
    QString reason;
    switch (problem.kind) {
        case Kind::TooLarge:
            return TrCounted("ファイルが大きすぎます（%nバイトまで）",
                             static_cast<int>(problem.limit));
        case Kind::NulByte:
            return Tr("NULバイトがあります（%1バイト目）").arg(ByteText(problem));
        case Kind::NotJson:
            return Tr("JSONとして読めません（%1バイト目）").arg(ByteText(problem));
        case Kind::TooDeep:
            return TrCounted("入れ子が%n段より深くなっています（%1バイト目）",
                             static_cast<int>(problem.limit))
                .arg(ByteText(problem));
        case Kind::DuplicateKey:
            // One pass of arg(), so that a key holding "%1" stays as it is.
            return Tr("\"%1\": 同じ項目が2つあります（%2バイト目）")
                .arg(ToQString(problem.path), ByteText(problem));
        case Kind::MissingKey:
            return QStringLiteral("%1: %2").arg(ToQString(problem.path), Tr("項目がありません"));
        case Kind::UnknownHub:
            // The set-up's hub as a whole: its ratios are not the catalogue's.
            return Tr("内装変速ハブのギア比がカタログにありません");
        case Kind::NotAnObject:
            reason = Tr("JSONのオブジェクトではありません");
            break;
        case Kind::OtherFormat:
            reason = Tr("このプログラムの設定ファイルではありません");
            break;
        case Kind::NewerVersion:
            reason = Tr("新しい版のファイルです（読めるのは版%1まで）")
                         .arg(velra::gear::kSetupFileVersion);
            break;
        case Kind::NotAVersion:
            reason = Tr("版の番号ではありません");
            break;
        case Kind::VersionOutOfRange:
            reason = Tr("範囲外です（%1）")
                         .arg(QString::number(1) + RangeDash() +
                              QString::number(velra::gear::kSetupFileVersion));
            break;
        case Kind::UnknownKey:
            reason = Tr("知らない項目です");
            break;
        case Kind::NotAnInteger:
            reason = Tr("整数ではありません");
            break;
        case Kind::NotAnIntegerList:
            reason = Tr("整数の配列ではありません");
            break;
        case Kind::UnknownUnit:
            // The names a file writes, whatever the window shows.
            reason = Tr("\"%1\" か \"%2\" のどちらかにしてください")
                         .arg(ToQString(velra::gear::UnitName(velra::gear::SpeedUnit::Kmh)),
                              ToQString(velra::gear::UnitName(velra::gear::SpeedUnit::Mph)));
            break;
        case Kind::InvalidSetup:
            reason = SetupProblemText(*problem.setup, separator);
            break;
        case Kind::NotATyreSize:
            reason = TyreSizeProblemText(*problem.tyre);
            break;
        case Kind::NotANumber:
            reason = Tr("数ではありません");
            break;
        case Kind::InvalidClimb:
            reason = ClimbProblemText(*problem.climb, separator);
            break;
        case Kind::InvalidFit:
            reason = FitProblemText(*problem.fit, separator);
            break;
        case Kind::UnknownDerailleurClass:
            reason = Tr("ディレイラーの種類の一覧にありません");
            break;
        case Kind::ClassAndTypedDerailleur:
            reason = Tr("ディレイラーの種類と、入力したディレイラーの値は同時に指定できません");
            break;
        case Kind::RetiredDerailleurClass: {
            // The file names no one class, so the reader does not pick one:
            // the rider writes the key of the cage they have.
            QStringList successors;
            for (const std::string_view key :
                 velra::gear::RetiredClass(problem.retiredClass)->successors)
                successors << QStringLiteral("\"%1\"").arg(ToQString(key));
            reason = Tr("この種類は実際のケージごとの種類に分かれました。"
                        "%1 のうち合うものに書き換えてください")
                         .arg(successors.join(Tr("、")));
            break;
        }
        case Kind::TooPrecise:
            // A reason after the value, not a sentence of its own as under a
            // field: English writes it in lower case.
            reason = problem.limit == 0 ? Tr("整数ではありません")
                                        : TrCounted("小数は%n桁までです", "a file's value refused",
                                                    static_cast<int>(problem.limit));
            break;
    }
    if (problem.path.empty()) return reason;
    // One pass of arg(), so that a value holding "%1" stays as it is.
    return QStringLiteral("%1 = %2: %3")
        .arg(ToQString(problem.path), ToQString(problem.shownValue), reason);
}

QString MaxStepProblemText(const velra::gear::MaxStepValue& value, char separator) {
    constexpr int kStepDecimals = 1;
    const QString valid = Tr("最大ステップは%1～%2 %の範囲で入力するか、空欄にしてください")
                              .arg(ToQString(velra::gear::MaxStepText(
                                       velra::gear::kMaxStepTenthPercent.min, separator)),
                                   ToQString(velra::gear::MaxStepText(
                                       velra::gear::kMaxStepTenthPercent.max, separator)));
    if (value.reading)
        return WithReason(ReadingText(*value.reading, kStepDecimals, separator), valid);
    return value.outOfRange ? valid : QString();
}

QString ClimbProblemText(const velra::gear::ClimbProblem& problem, char separator) {
    using Kind = velra::gear::ClimbProblem::Kind;
    if (problem.kind == Kind::BandNotAboveLow) return Tr("下限より大きくしてください");
    // "-20～30 %", "0,1～1,2 m²", "44.1–440.9 lb": in the units the field
    // was typed in. A coefficient has no unit.
    const velra::gear::ShownRange range = velra::gear::RangeShown(problem.field, problem.units);
    QString valid = FigureText(WithoutTrailingZeros(range.min), separator) + RangeDash() +
                    FigureText(WithoutTrailingZeros(range.max), separator);
    const std::string_view unit = velra::gear::ShownUnit(problem.field, problem.units);
    if (!unit.empty()) valid += QLatin1Char(' ') + ToQString(unit);
    const QString inRange = Tr("%1 の範囲で入力してください").arg(valid);
    if (problem.kind == Kind::OutOfRange) return inRange;
    return WithReason(
        ReadingText(problem.reading, velra::gear::ShownDecimals(problem.field, problem.units),
                    separator),
        inRange);
}

QString TargetProblemText(const velra::gear::TargetProblem& problem, char separator) {
    const QString positive = Tr("正の数を入力してください");
    if (problem.kind == velra::gear::TargetProblem::Kind::NotPositive) return positive;
    return WithReason(ReadingText(problem.reading, velra::gear::kTargetDecimals, separator),
                      positive);
}

QString TyreSizeProblemText(const velra::gear::TyreSizeProblem& problem) {
    using Kind = velra::gear::TyreSizeProblem::Kind;
    switch (problem.kind) {
        case Kind::NotASize:
            return Tr("タイヤサイズは「幅-ビード径」で入力してください (例: 37-622)");
        case Kind::WidthOutOfRange:
            return Tr("タイヤ幅は%1～%2 mmで入力してください")
                .arg(problem.widths.min)
                .arg(problem.widths.max);
        case Kind::BsdNotStandard: {
            QStringList diameters;
            for (const int bsd : problem.bsds) diameters << QString::number(bsd);
            return Tr("ビード径は %1 mm のどれかにしてください")
                .arg(diameters.join(QStringLiteral(", ")));
        }
    }
    return {};
}

QString SetupFieldMessage(velra::gear::SetupField field) {
    using namespace velra::gear;
    switch (field) {
        case SetupField::Chainrings:
            return Tr("%1～%2 枚、各 %3～%4 T で入力してください (例: 50-34)")
                .arg(kChainringCount.min)
                .arg(kChainringCount.max)
                .arg(kChainringTeeth.min)
                .arg(kChainringTeeth.max);
        case SetupField::Sprockets:
            return Tr("%1～%2 枚、各 %3～%4 T で入力してください (例: 11-12-13)")
                .arg(kSprocketCount.min)
                .arg(kSprocketCount.max)
                .arg(kSprocketTeeth.min)
                .arg(kSprocketTeeth.max);
        case SetupField::HubRatios:
            return Tr("内装変速ではチェーンリングとスプロケットを1枚ずつにしてください");
        case SetupField::Circumference:
        case SetupField::Cadence:
        case SetupField::Speed:
        case SetupField::Crank:
            break;
    }
    return {};
}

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
        case FileKind::Other:
            break;
    }
    // The system's error number tells a helper what happened where the
    // program cannot.
    return Tr("システムのエラーです（エラー番号 %1）").arg(problem.error);
}

QString PrintProblemText(velra::gear::PrintProblem problem) {
    if (problem == velra::gear::PrintProblem::TableDoesNotFit)
        return Tr("印刷しませんでした: 余白の内側に表の1行が収まりません。"
                  "余白を小さくするか、大きい用紙を選んでください。");
    return Tr("印刷しませんでした: 余白の内側にグラフが収まりません。"
              "余白を小さくするか、大きい用紙を選んでください。");
}

QString SettingsUnreadableText(const QString& path, const velra::ui::FileProblem& problem) {
    return Tr("設定ファイル %1 を読めません: %2\n"
              "ウィンドウは最初の設定で開き、今回の設定は保存されません。"
              "セットアップは [ファイル] > [名前を付けて保存] でファイルに保存できます。")
        .arg(path, FileProblemText(problem));
}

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
    for (const auto& setting : replaced)
        (setting.kind == velra::gear::ReplacedSetting::Kind::EntriesDropped ? lists : reset)
            << ToQString(setting.key);
    QStringList sentences;
    if (!reset.isEmpty())
        sentences << TrCounted(
                         "保存されていた設定のうち %n 項目は使える値でなかったため、初期値に戻しました: %1",
                         static_cast<int>(reset.size()))
                         .arg(reset.join(QStringLiteral(", ")));
    if (!lists.isEmpty())
        sentences << Tr("保存されていた一覧から、使えない項目と数を超えた項目を除き、"
                        "残りはそのまま使います: %1")
                         .arg(lists.join(QStringLiteral(", ")));
    return sentences.join(QLatin1Char('\n'));
}

}  // namespace velra::ui::gear
