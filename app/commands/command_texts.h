#pragma once
// What the gear commands say in the terminal that the gear window does not:
// their help, the refusals of their options, and the parts of the fit table
// the fit panel has no words of their own for (its headings, a figure the
// panel gives only inside another line, the units of a column). Whatever
// the window already words (the table's headings, the fit panel's names of
// its figures and its verdicts, the find list's headings, captions and
// misses and the lines over it, a set-up field's, a fit input's, the largest
// step's or a climbing input's range, why a typed number is not read, a
// climb not pedalled, a tyre size, a set-up file's problem, a file that
// cannot be read) is taken from the core's wording in the same language,
// so that a fact is worded once. Japanese when the terminal
// speaks it, English otherwise, as for --help.
#include "app/commands/options.h"
#include "core/gear/texts/language.h"

#include <array>
#include <cstddef>

namespace velra::app {

struct CommandTexts {
    // The language of these texts, in which the core words the rest.
    gear::Language language;
    // Each command's first help lines, by GearCommand.
    std::array<const char*, 3> usage;
    const char* optionsHeading;
    // What each option is, by Option; what it accepts and its default follow.
    std::array<const char*, kOptionCount> descriptions;
    const char* range;      // %1 to %2
    const char* defaultIs;  // %1: the default value
    const char* required;
    const char* requiredWithoutFile;
    const char* requiredUnlessInFile;  // for a value a set-up file may hold
    const char* notChecked;            // for a limit that is not checked unless given
    const char* bothFigures;           // for fit's derailleur figures, which go together
    const char* anyDefault;            // for a filter that passes everything unless given
    const char* decimalMark;           // why "." and only "." is the decimal mark
    const char* hubsHeading;           // the hubs' list in the table's help
    const char* fileNote;              // --file and the options beside it
    const char* helpOption;            // the line of -h, --help
    const char* chainOnly;             // for find's chainstay, which narrows nothing
    const char* classDefault;          // for find's derailleur class, which is any unless given
    const char* classesHeading;        // the derailleur classes' list in find's help
    // For find's --limit. %1: the default; %2: how many of the nearest are
    // listed when none qualifies.
    const char* limitOrNearest;

    // Refusals, one line each. %1: the command; %2: the option as typed.
    const char* unknownOption;
    const char* missingValue;  // %3: what the option accepts
    const char* valueForHelp;
    const char* givenTwice;     // %3: what the option accepts
    const char* strayWord;      // %2: the word
    const char* badValue;       // %3: the value, shown; %4: why, with what it accepts
    const char* missingOption;  // %3: what the option accepts
    const char* eitherOr;       // %2, %3: the two options
    const char* accepted;       // %1: the values or the range an option takes
    const char* listSeparator;  // between the values of a list
    const char* hubAccepted;    // %1, %2: the hubs' numbers; %3: an example label
    const char* fileAccepted;
    // A derailleur class's key. %1: an example key.
    const char* classAccepted;
    // A class taken out of the list. %1: the keys of the classes it became.
    const char* classSplit;
    // A class that gives no largest sprocket or no capacity. %1: what the
    // option accepts.
    const char* classRatesNothing;
    const char* derailleurOnly;  // %1: the option; a set-up without a rear derailleur
    const char* derailleurPair;  // %1: the other figure's option; %2: what it accepts
    // The climb is not pedalled at the power given. %1: why, as the find
    // panel says it.
    const char* noPedalling;
    // A set-up the switch %2 does not apply to. %3: why, as the core words it.
    const char* switchRefused;

    // The fit table's headings, the rows the fit panel words only inside
    // another line, and the units of its column.
    const char* fitItem;
    const char* fitValue;
    const char* fitLimit;
    const char* fitResult;
    const char* axleMoveBack;
    const char* skidPatchesAmbidextrous;
    const char* links;
    const char* teeth;
};

inline constexpr CommandTexts kEnglishCommandTexts{
    .language = gear::Language::English,
    .usage =
        {
            "Usage: velra table --rings LIST --sprockets LIST [OPTION]...\n"
            "       velra table --file FILE [OPTION]...\n"
            "The gear table of a set-up, with the gear window's figures and rounding.\n",
            "Usage: velra fit --rings LIST --sprockets LIST --chainstay MM [OPTION]...\n"
            "       velra fit --file FILE [--chainstay MM] [OPTION]...\n"
            "What the gear window's fit panel shows: for a derailleur drivetrain the chain\n"
            "length and the rear derailleur's capacity, for one ring and one sprocket the\n"
            "shortest chain and the axle's move for it, for a fixed gear its skid patches.\n",
            "Usage: velra find --gradient % --power W --rider KG --bicycle KG --min-cadence RPM\n"
            "                  --top-speed SPEED --top-cadence RPM [OPTION]...\n"
            "Drivetrains of the catalogues whose easiest gear turns at least the lowest cadence\n"
            "on the climb and whose hardest gear reaches the top speed at the top cadence,\n"
            "best first.\n",
        },
    .optionsHeading = "Options:",
    .descriptions =
        {
            "chainring teeth",
            "sprocket teeth",
            "tyre by its ISO size width-BSD, e.g. 28-622; sets the circumference",
            "the wheel's measured circumference",
            "internal-gear hub, with one chainring and one sprocket",
            "crank length",
            "cadence of the speed column",
            "speed of the cadence column",
            "unit of the speeds",
            "set-up A of a set-up file of the gear window",
            "chainstay, bottom-bracket centre to rear axle",
            "the rear derailleur's total capacity",
            "the largest sprocket the rear derailleur takes",
            "gradient of the climb",
            "the rider's power",
            "the rider's mass",
            "the bicycle's mass",
            "drag area",
            "rolling-resistance coefficient",
            "altitude",
            "air temperature",
            "head wind (negative: tail wind)",
            "the lowest cadence wanted on the climb",
            "the top speed wanted",
            "the cadence at the top speed",
            "number of chainrings",
            "sprockets of a cassette or gears of a hub",
            "what the parts are made for",
            "rear derailleur or internal-gear hub",
            "the largest step accepted between neighbouring gears",
            "a rear derailleur class, by its key: only what it takes",
            "also list the combinations that no rear derailleur class takes, each marked with "
            "what no class covers",
            "most qualifying drivetrains listed",
            "the shift pattern in place of the table: the gears in the order they are ridden, "
            "easiest first, and the front shifts",
            "output",
        },
    .range = "%1 to %2",
    .defaultIs = " (default %1)",
    .required = " (required)",
    .requiredWithoutFile = " (required without --file)",
    .requiredUnlessInFile = " (required unless the --file set-up holds it)",
    .notChecked = " (not checked unless given)",
    .bothFigures =
        " (give both; without them the --file set-up's derailleur is checked, if it has one)",
    .anyDefault = " (default any)",
    .decimalMark =
        "Numbers take \".\" as the decimal mark whatever the locale, so that a script means\n"
        "the same on every machine; text output shows the locale's mark, as the window does.\n",
    .hubsHeading = "Hubs, by the number --hub takes (or give the label, \"~\" for \"～\"):\n",
    .fileNote = "Options given beside --file replace the file's values.\n",
    .helpOption = "show this help and exit",
    .chainOnly = " (only adds each drivetrain's chain length in links; it narrows nothing)",
    .classDefault = " (default: any class that takes the drivetrain)",
    .classesHeading = "Rear derailleur classes, by the key --derailleur takes:\n",
    .limitOrNearest =
        " (default %1; when none qualifies, the %2 nearest are listed whatever the limit)",
    .unknownOption = "velra %1: unknown option '%2' (velra %1 --help lists the options)\n",
    .missingValue = "velra %1: option '%2' needs a value: %3\n",
    .valueForHelp = "velra %1: option '%2' takes no value\n",
    .givenTwice = "velra %1: option '%2' is given twice; give it once: %3\n",
    .strayWord =
        "velra %1: '%2' is not an option; each value follows its option "
        "(velra %1 --help lists them)\n",
    .badValue = "velra %1: %2 '%3': %4\n",
    .missingOption = "velra %1: option '%2' is missing: %3\n",
    .eitherOr = "velra %1: give %2 or %3, not both\n",
    .accepted = "accepted: %1",
    .listSeparator = ", ",
    .hubAccepted =
        "a hub's number, %1 to %2, or its label such as \"%3\" (velra table --help lists them)",
    .fileAccepted = "accepted: the path of a set-up file saved by the gear window",
    .classAccepted =
        "accepted: the key of a rear derailleur class with a largest sprocket and a capacity, "
        "such as \"%1\" (velra find --help lists them)",
    .classSplit = "the class was split into the classes of its cages; give one of %1",
    .classRatesNothing =
        "the class gives no largest sprocket or no capacity, so it takes no drivetrain; %1",
    .derailleurOnly = "%1 needs a set-up with a rear derailleur: more than one gear and no hub",
    .derailleurPair =
        "give %1 with it, since a derailleur is rated by both figures (unless the --file "
        "set-up holds a typed derailleur): %2",
    .noPedalling = "%1: accepted: a power that moves the rider uphill",
    .switchRefused = "velra %1: %2: %3\n",
    .fitItem = "Item",
    .fitValue = "Value",
    .fitLimit = "Limit",
    .fitResult = "Result",
    .axleMoveBack = "Axle further back",
    .skidPatchesAmbidextrous = "Skidding with either foot forward",
    .links = "links",
    .teeth = "t",
};

inline constexpr CommandTexts kJapaneseCommandTexts{
    .language = gear::Language::Japanese,
    .usage =
        {
            "使い方: velra table --rings リスト --sprockets リスト [オプション]...\n"
            "        velra table --file ファイル [オプション]...\n"
            "設定のギア表を、ギア表ウィンドウと同じ数値と丸めで表示します。\n",
            "使い方: velra fit --rings リスト --sprockets リスト --chainstay MM [オプション]...\n"
            "        velra fit --file ファイル [--chainstay MM] [オプション]...\n"
            "ギア表ウィンドウの取り付けパネルと同じ結果を表示します。外装変速ではチェーンの長さと\n"
            "リアディレイラーのキャパシティ、チェーンリングとスプロケットが1枚ずつなら最短の\n"
            "チェーンとそのために後ろ軸を後ろへ移す距離、固定ギアではスキッドパッチです。\n",
            "使い方: velra find --gradient % --power W --rider KG --bicycle KG --min-cadence RPM\n"
            "                   --top-speed SPEED --top-cadence RPM [オプション]...\n"
            "最も軽いギアが登りで最低ケイデンス以上を回せ、最も重いギアが最高ケイデンスで\n"
            "最高速度に届くカタログのドライブトレインを、良い順に表示します。\n",
        },
    .optionsHeading = "オプション:",
    .descriptions =
        {
            "チェーンリングの歯数",
            "スプロケットの歯数",
            "タイヤの ISO サイズ 幅-ビード径 (例: 28-622)。周長はこれから計算します",
            "実測したタイヤ周長",
            "内装変速ハブ (チェーンリングとスプロケットは1枚ずつ)",
            "クランク長",
            "速度の列のケイデンス",
            "ケイデンスの列の速度",
            "速度の単位",
            "ギア表ウィンドウの設定ファイルの設定 A",
            "チェーンステー長 (BB の中心から後輪の軸まで)",
            "リアディレイラーのキャパシティ",
            "リアディレイラーの最大スプロケット",
            "登りの勾配",
            "出力",
            "体重",
            "車体重量",
            "空気抵抗の面積 CdA",
            "転がり抵抗係数 Crr",
            "標高",
            "気温",
            "向かい風 (負の値は追い風)",
            "登りで回したい最低ケイデンス",
            "出したい最高速度",
            "最高速度でのケイデンス",
            "チェーンリングの枚数",
            "カセットの段数または内装変速の段数",
            "用途",
            "リアディレイラーか内装変速か",
            "隣り合うギアの差の上限",
            "リアディレイラーの種類 (キー)。その種類が取り付けられるものだけを探します",
            "どのリアディレイラーの種類にも合わない組み合わせも、合わない点を付けて表示します",
            "表示する、条件を満たすドライブトレインの最大数",
            "表の代わりに変速パターン: 軽いほうから使う順のギアとフロント変速",
            "出力形式",
        },
    .range = "%1～%2",
    .defaultIs = " (既定値 %1)",
    .required = " (必須)",
    .requiredWithoutFile = " (--file がなければ必須)",
    .requiredUnlessInFile = " (--file の設定に値がなければ必須)",
    .notChecked = " (指定しなければ調べません)",
    .bothFigures = " (両方を指定します。指定しなければ --file の設定のディレイラーを調べます)",
    .anyDefault = " (既定値 any)",
    .decimalMark =
        "数値の小数点はロケールにかかわらず「.」です。スクリプトがどの環境でも同じ意味に\n"
        "なるためです。text 形式の出力はウィンドウと同じくロケールの小数点で表示します。\n",
    .hubsHeading = "内装変速ハブ (--hub には番号かラベルを指定します。「～」は「~」でも可):\n",
    .fileNote = "--file と一緒に指定したオプションはファイルの値に代わります。\n",
    .helpOption = "この使い方を表示して終了します",
    .chainOnly = " (各ドライブトレインにチェーンのリンク数を加えるだけで、絞り込みには使いません)",
    .classDefault = " (既定値: 取り付けられるどの種類でも)",
    .classesHeading = "リアディレイラーの種類 (--derailleur にはキーを指定します):\n",
    .limitOrNearest =
        " (既定値 %1。条件を満たすものがなければ、この値にかかわらず最も近い %2 通りを表示します)",
    .unknownOption = "velra %1: 不明なオプション '%2' です (velra %1 --help で一覧を表示します)\n",
    .missingValue = "velra %1: オプション '%2' に値がありません: %3\n",
    .valueForHelp = "velra %1: オプション '%2' には値を指定できません\n",
    .givenTwice = "velra %1: オプション '%2' が2回指定されています。1回にしてください: %3\n",
    .strayWord =
        "velra %1: '%2' はオプションではありません。値はオプションの後に指定します "
        "(velra %1 --help で一覧を表示します)\n",
    .badValue = "velra %1: %2 '%3': %4\n",
    .missingOption = "velra %1: オプション '%2' がありません: %3\n",
    .eitherOr = "velra %1: %2 と %3 はどちらか一方だけ指定してください\n",
    .accepted = "指定できる値: %1",
    .listSeparator = "、",
    .hubAccepted =
        "ハブの番号 %1～%2 か、\"%3\" のようなラベル (velra table --help で一覧を表示します)",
    .fileAccepted = "指定できる値: ギア表ウィンドウで保存した設定ファイルのパス",
    .classAccepted =
        "指定できる値: 最大スプロケットとキャパシティの値があるリアディレイラーの種類のキー、"
        "例えば \"%1\" (velra find --help で一覧を表示します)",
    .classSplit = "この種類はケージごとの種類に分かれました。%1 のどれかを指定してください",
    .classRatesNothing =
        "この種類には最大スプロケットかキャパシティの値がないため、取り付けられるものが"
        "ありません。%1",
    .derailleurOnly =
        "%1 はリアディレイラーのある設定 (ギアが2つ以上で内装変速なし) にだけ指定できます",
    .derailleurPair =
        "%1 も一緒に指定してください。ディレイラーは両方の値で決まります (--file の設定に"
        "入力したディレイラーの値があれば片方だけでも可): %2",
    .noPedalling = "%1: 指定できる値: 登れる出力",
    .switchRefused = "velra %1: %2: %3\n",
    .fitItem = "項目",
    .fitValue = "値",
    .fitLimit = "上限",
    .fitResult = "判定",
    .axleMoveBack = "後ろ軸を後ろへ",
    .skidPatchesAmbidextrous = "左右どちらの足でも",
    .links = "リンク",
    .teeth = "T",
};

inline const CommandTexts& CommandTextsFor(bool japanese) {
    return japanese ? kJapaneseCommandTexts : kEnglishCommandTexts;
}

}  // namespace velra::app
