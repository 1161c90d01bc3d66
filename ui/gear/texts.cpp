#include "ui/gear/texts.h"

#include "core/common/number_text.h"
#include "core/gear/speed_text.h"
#include "ui/common/utf8_text.h"
#include "ui/gear/teeth_list_validator.h"

namespace velra::ui::gear {

QString WindowTitle() { return Texts::tr("ギア表 — velra"); }

QString UnitText(velra::gear::SpeedUnit unit) {
    return unit == velra::gear::SpeedUnit::Mph ? QStringLiteral("mph") : QStringLiteral("km/h");
}

QString GearName(const velra::gear::GearRow& row) {
    const QString teeth = QStringLiteral("%1×%2").arg(row.chainring).arg(row.sprocket);
    // A hub's gears share their teeth; the hub gear tells them apart.
    return row.hubGear ? Texts::tr("%1 %2速").arg(teeth).arg(*row.hubGear + 1) : teeth;
}

QString FigureText(Decimal figure) { return ToQString(DecimalText(figure, '.')); }

QString SignedText(Decimal figure) {
    const QString text = FigureText(figure);
    return figure.scaled > 0 ? QLatin1Char('+') + text : text;
}

QString SetupLine(const QString& name, const velra::gear::Setup& setup) {
    return Texts::tr(
               "%1: チェーンリング %2 / スプロケット %3 / 周長 %4 mm / クランク %5 mm / "
               "%6 rpm / %7 %8")
        .arg(name, TeethText(setup.chainrings), TeethText(setup.sprockets))
        .arg(setup.circumferenceMm)
        .arg(FigureText({setup.crankTenthMm, 1}))
        .arg(setup.cadenceRpm)
        .arg(ToQString(velra::gear::SpeedText(setup.speedMilli)), UnitText(setup.unit));
}

namespace {

using velra::gear::SetupField;

// A value of a set-up field in the field's unit, as a number: 1500 tenths
// of a millimetre are "150", 100 thousandths "0.1".
QString ValueText(SetupField field, int value) {
    return ToQString(
        DecimalText(WithoutTrailingZeros({value, velra::gear::DecimalsOf(field)}), '.'));
}

QString CountText(const velra::gear::SetupProblem& problem) {
    const QString min = QString::number(problem.valid.min);
    const QString max = QString::number(problem.valid.max);
    switch (problem.field) {
        case SetupField::Chainrings:
            return Texts::tr("チェーンリングの数は%1～%2の範囲で入力してください").arg(min, max);
        case SetupField::Sprockets:
            return Texts::tr("スプロケットの数は%1～%2の範囲で入力してください").arg(min, max);
        default:
            return Texts::tr("内装変速の段数は%1～%2の範囲で入力してください").arg(min, max);
    }
}

// Out of range, off its step or out of order: each field says its range.
QString RangeText(const velra::gear::SetupProblem& problem) {
    const QString min = ValueText(problem.field, problem.valid.min);
    const QString max = ValueText(problem.field, problem.valid.max);
    switch (problem.field) {
        case SetupField::Chainrings:
            return Texts::tr("チェーンリングの歯数は%1～%2の範囲で入力してください").arg(min, max);
        case SetupField::Sprockets:
            return Texts::tr("スプロケットの歯数は%1～%2の範囲で入力してください").arg(min, max);
        case SetupField::Circumference:
            return Texts::tr("周長は%1～%2 mmの範囲で入力してください").arg(min, max);
        case SetupField::Crank:
            return Texts::tr("クランク長は%1～%2 mm（%3 mm刻み）の範囲で入力してください")
                .arg(min, max, ValueText(problem.field, problem.step));
        case SetupField::Cadence:
            return Texts::tr("ケイデンスは%1～%2 rpmの範囲で入力してください").arg(min, max);
        case SetupField::Speed:
            return Texts::tr("速度は%1～%2 %3の範囲で入力してください")
                .arg(min, max, UnitText(problem.unit));
        case SetupField::HubRatios:
            return Texts::tr("内装変速のギア比は%1～%2の範囲で入力してください（小さい順）")
                .arg(min, max);
    }
    return {};
}

// Where the reader stopped, counted from 1.
QString ByteText(const velra::gear::SetupFileProblem& problem) {
    return QString::number(problem.byte.value_or(0));
}

}  // namespace

QString SetupProblemText(const velra::gear::SetupProblem& problem) {
    using Kind = velra::gear::SetupProblem::Kind;
    switch (problem.kind) {
        case Kind::Count:
            return CountText(problem);
        case Kind::OneForAHub:
            return problem.field == SetupField::Chainrings
                       ? Texts::tr("内装変速ではチェーンリングを1枚にしてください")
                       : Texts::tr("内装変速ではスプロケットを1枚にしてください");
        case Kind::OutOfRange:
        case Kind::OffStep:
        case Kind::NotAscending:
            return RangeText(problem);
    }
    return {};
}

QString SetupFileProblemText(const velra::gear::SetupFileProblem& problem) {
    using Kind = velra::gear::SetupFileProblem::Kind;
    QString reason;
    switch (problem.kind) {
        case Kind::TooLarge:
            return Texts::tr("ファイルが大きすぎます（%1バイトまで）")
                .arg(static_cast<qulonglong>(problem.limit));
        case Kind::NulByte:
            return Texts::tr("NULバイトがあります（%1バイト目）").arg(ByteText(problem));
        case Kind::NotJson:
            return Texts::tr("JSONとして読めません（%1バイト目）").arg(ByteText(problem));
        case Kind::TooDeep:
            return Texts::tr("入れ子が%1段より深くなっています（%2バイト目）")
                .arg(QString::number(problem.limit), ByteText(problem));
        case Kind::DuplicateKey:
            // One pass of arg(), so that a key holding "%1" stays as it is.
            return Texts::tr("\"%1\": 同じ項目が2つあります（%2バイト目）")
                .arg(ToQString(problem.path), ByteText(problem));
        case Kind::MissingKey:
            return QStringLiteral("%1: %2").arg(ToQString(problem.path),
                                                Texts::tr("項目がありません"));
        case Kind::NotAnObject:
            reason = Texts::tr("JSONのオブジェクトではありません");
            break;
        case Kind::OtherFormat:
            reason = Texts::tr("このプログラムの設定ファイルではありません");
            break;
        case Kind::NewerVersion:
            reason = Texts::tr("新しい版のファイルです（読めるのは版%1まで）")
                         .arg(velra::gear::kSetupFileVersion);
            break;
        case Kind::NotAVersion:
            reason = Texts::tr("版の番号ではありません");
            break;
        case Kind::UnknownKey:
            reason = Texts::tr("知らない項目です");
            break;
        case Kind::NotAnInteger:
            reason = Texts::tr("整数ではありません");
            break;
        case Kind::NotAnIntegerList:
            reason = Texts::tr("整数の配列ではありません");
            break;
        case Kind::UnknownUnit:
            // The names a file writes, whatever the window shows.
            reason = Texts::tr("\"%1\" か \"%2\" のどちらかにしてください")
                         .arg(ToQString(velra::gear::UnitName(velra::gear::SpeedUnit::Kmh)),
                              ToQString(velra::gear::UnitName(velra::gear::SpeedUnit::Mph)));
            break;
        case Kind::InvalidSetup:
            reason = SetupProblemText(*problem.setup);
            break;
    }
    if (problem.path.empty()) return reason;
    // One pass of arg(), so that a value holding "%1" stays as it is.
    return QStringLiteral("%1 = %2: %3")
        .arg(ToQString(problem.path), ToQString(problem.shownValue), reason);
}

QString ClimbProblemText(const velra::gear::ClimbProblem& problem) {
    if (problem.kind == velra::gear::ClimbProblem::Kind::BandNotAboveLow)
        return Texts::tr("下限より大きくしてください");
    const velra::gear::ClimbFieldRange& range = velra::gear::RangeOf(problem.field);
    // "-20～30 %"; a coefficient has no unit.
    QString valid = ToQString(ShortestText(range.min)) + QStringLiteral("～") +
                    ToQString(ShortestText(range.max));
    if (!range.unit.empty()) valid += QLatin1Char(' ') + ToQString(range.unit);
    return Texts::tr("%1 の範囲で入力してください").arg(valid);
}

QString SetupFieldMessage(velra::gear::SetupField field) {
    using namespace velra::gear;
    switch (field) {
        case SetupField::Chainrings:
            return Texts::tr("%1～%2 枚、各 %3～%4 T で入力してください (例: 50-34)")
                .arg(kChainringCount.min)
                .arg(kChainringCount.max)
                .arg(kChainringTeeth.min)
                .arg(kChainringTeeth.max);
        case SetupField::Sprockets:
            return Texts::tr("%1～%2 枚、各 %3～%4 T で入力してください (例: 11-12-13)")
                .arg(kSprocketCount.min)
                .arg(kSprocketCount.max)
                .arg(kSprocketTeeth.min)
                .arg(kSprocketTeeth.max);
        case SetupField::Circumference:
            return Texts::tr("%1～%2 mm の整数を入力してください")
                .arg(kCircumferenceMm.min)
                .arg(kCircumferenceMm.max);
        case SetupField::Cadence:
            return Texts::tr("%1～%2 rpm の整数を入力してください")
                .arg(kCadenceRpm.min)
                .arg(kCadenceRpm.max);
        case SetupField::Speed:
            return Texts::tr("%1～%2 の数を入力してください (小数は %3 桁まで)")
                .arg(ValueText(field, kSpeedMilli.min), ValueText(field, kSpeedMilli.max))
                .arg(kTypedSpeedDecimals);
        case SetupField::HubRatios:
            return Texts::tr("内装変速ではチェーンリングとスプロケットを1枚ずつにしてください");
        case SetupField::Crank:
            // A list of the valid lengths: nothing can be typed wrong.
            break;
    }
    return {};
}

namespace {

using FileKind = velra::ui::FileProblemKind;

struct Wording {
    FileKind kind;
    const char* text;
};

// One wording for each kind; "%1" is the limit of a file too large, and the
// system's error number of any other problem, which tells a helper what
// happened where the program cannot.
constexpr std::array kWordings{
    Wording{FileKind::DiskFull,
            QT_TRANSLATE_NOOP("velra::ui::gear::Texts", "ディスクの空きが足りません")},
    Wording{FileKind::NoPermission,
            QT_TRANSLATE_NOOP("velra::ui::gear::Texts", "アクセスが許可されていません")},
    Wording{FileKind::ReadOnlyFileSystem,
            QT_TRANSLATE_NOOP("velra::ui::gear::Texts", "読み取り専用のディスクです")},
    Wording{FileKind::FolderMissing,
            QT_TRANSLATE_NOOP("velra::ui::gear::Texts", "フォルダーがありません")},
    Wording{FileKind::FileMissing,
            QT_TRANSLATE_NOOP("velra::ui::gear::Texts", "ファイルがありません")},
    Wording{FileKind::NotRegularFile,
            QT_TRANSLATE_NOOP("velra::ui::gear::Texts",
                              "通常のファイルではありません（フォルダー、デバイス、パイプなど）")},
    Wording{FileKind::TooLarge,
            QT_TRANSLATE_NOOP("velra::ui::gear::Texts", "ファイルが大きすぎます（%1 バイトまで）")},
    Wording{FileKind::Other,
            QT_TRANSLATE_NOOP("velra::ui::gear::Texts", "システムのエラーです（エラー番号 %1）")},
};

}  // namespace

QString FileProblemText(const velra::ui::FileProblem& problem) {
    const Wording* wording = &kWordings.back();
    for (const Wording& each : kWordings)
        if (each.kind == problem.kind) wording = &each;
    const QString text = Texts::tr(wording->text);
    if (wording->kind == FileKind::TooLarge) return text.arg(problem.limit);
    if (wording->kind == FileKind::Other) return text.arg(problem.error);
    return text;
}

QString SettingsUnreadableText(const QString& path, const velra::ui::FileProblem& problem) {
    return Texts::tr(
               "設定ファイル %1 を読めません: %2\n"
               "ウィンドウは最初の設定で開き、今回の設定は保存されません。"
               "セットアップは [ファイル] > [名前を付けて保存] でファイルに保存できます。")
        .arg(path, FileProblemText(problem));
}

QString SettingsUnwritableText(const QString& path, const velra::ui::FileProblem& problem) {
    return Texts::tr(
               "設定ファイル %1 に書き込めません: %2\n"
               "今回の設定は、次にウィンドウを開いたときには戻りません。"
               "セットアップは [ファイル] > [名前を付けて保存] でファイルに保存できます。")
        .arg(path, FileProblemText(problem));
}

QString ReplacedSettingsText(const std::vector<velra::gear::ReplacedSetting>& replaced) {
    QStringList keys;
    for (const auto& setting : replaced) keys << ToQString(setting.key);
    return Texts::tr(
               "保存されていた設定のうち %n 項目は使える値でなかったため、初期値に戻しました: %1",
               nullptr, static_cast<int>(replaced.size()))
        .arg(keys.join(QStringLiteral(", ")));
}

}  // namespace velra::ui::gear
