// The words of what went wrong: a refused value, set-up file, tyre size, file
// or setting; and the texts the window's parts share (its title, a gear's
// name, a set-up in one line).
#include "core/gear/texts/catalogue.h"

namespace velra::gear {

namespace {

// Each entry pairs a Japanese text, the key that Word and Counted look up, with its English.
// Designated entries set englishPlural for texts holding "%n", used for any count but one. They
// set a note where one Japanese text appears twice, so "小数は%n桁までです" and "%1: %2" are each found by
// their own key. The two file-size texts differ only by a space, so they are separate keys. The
// places "%1" to "%9" must match in both languages, because Format fills either language from the
// same texts.
constexpr Entry kWords[] = {
    {"%1 の範囲で入力してください", "Enter a value in %1"},
    {"下限より大きくしてください", "Must be above the lowest cadence"},
    {"ディスクの空きが足りません", "there is not enough space on the disk"},
    {"アクセスが許可されていません", "access is not permitted"},
    {"読み取り専用のディスクです", "the disk is read-only"},
    {"フォルダーがありません", "the folder does not exist"},
    {"ファイルがありません", "the file does not exist"},
    {"通常のファイルではありません（フォルダー、デバイス、パイプなど）",
     "it is not a regular file (but a folder, a device, a pipe or the like)"},
    {"システムのエラーです（エラー番号 %1）", "a system error occurred (error number %1)"},
    {"%1: チェーンリング %2 / スプロケット %3 / 周長 %4 mm / クランク %5 mm / %6 rpm / %7 %8",
     "%1: chainrings %2 / sprockets %3 / circumference %4 mm / crank %5 mm / %6 rpm / %7 %8"},
    {"正の数を入力してください", "Enter a positive number"},
    {"%1 T と %2 T の 2 枚のスプロケットとして計算しています（ステップ %3 %）。"
     "カセットなら、すべての歯数を「-」でつないで入力してください。",
     "Read as two sprockets, %1 T and %2 T (a %3 % step). For a cassette, type every "
     "sprocket, joined by \"-\"."},
    {"%1 T と %2 T の 2 枚のスプロケットとして計算しています（ステップ %3 %）。"
     "カタログの %1%4%2 のカセット: %5",
     "Read as two sprockets, %1 T and %2 T (a %3 % step). The catalogue's cassettes of "
     "%1%4%2: %5"},
    {"%1～%2 枚、各 %3～%4 T で入力してください (例: 50-34)",
     "Enter %1 to %2 rings of %3 to %4 teeth each (e.g. 50-34)"},
    {"%1～%2 枚、各 %3～%4 T で入力してください (例: 11-12-13)",
     "Enter %1 to %2 sprockets of %3 to %4 teeth each (e.g. 11-12-13)"},
    {"内装変速ではチェーンリングとスプロケットを1枚ずつにしてください",
     "An internal-gear hub takes one chainring and one sprocket"},
    {"ギア表 — velra", "Gear table — velra"},
    {"%1 %2速", "%1 gear %2"},
    {"チェーンリングの数は%1～%2の範囲で入力してください", "Enter %1 to %2 chainrings"},
    {"スプロケットの数は%1～%2の範囲で入力してください", "Enter %1 to %2 sprockets"},
    {"内装変速の段数は%1～%2の範囲で入力してください", "Enter a hub of %1 to %2 gears"},
    {"チェーンリングの歯数は%1～%2の範囲で入力してください", "Enter chainrings of %1 to %2 teeth"},
    {"スプロケットの歯数は%1～%2の範囲で入力してください", "Enter sprockets of %1 to %2 teeth"},
    {"周長は%1～%2 mmの範囲で入力してください", "Enter a circumference from %1 to %2 mm"},
    {"クランク長は%1～%2 mm（%3 mm刻み）の範囲で入力してください",
     "Enter a crank length from %1 to %2 mm (in steps of %3 mm)"},
    {"ケイデンスは%1～%2 rpmの範囲で入力してください", "Enter a cadence from %1 to %2 rpm"},
    {"速度は%1～%2 %3の範囲で入力してください", "Enter a speed from %1 to %2 %3"},
    {"内装変速のギア比は%1～%2の範囲で入力してください（小さい順）",
     "Enter hub ratios from %1 to %2 (lowest first)"},
    {"内装変速ではチェーンリングを1枚にしてください", "A hub takes one chainring"},
    {"内装変速ではスプロケットを1枚にしてください", "A hub takes one sprocket"},
    {"NULバイトがあります（%1バイト目）", "A NUL byte (byte %1)"},
    {"JSONとして読めません（%1バイト目）", "Not readable as JSON (byte %1)"},
    {"\"%1\": 同じ項目が2つあります（%2バイト目）", "\"%1\": given twice (byte %2)"},
    {"項目がありません", "missing"},
    {"JSONのオブジェクトではありません", "not a JSON object"},
    {"このプログラムの設定ファイルではありません", "not a set-up file of this program"},
    {"新しい版のファイルです（読めるのは版%1まで）",
     "a file of a newer version (this program reads up to version %1)"},
    {"版の番号ではありません", "not a version number"},
    {"知らない項目です", "an unknown item"},
    {"整数ではありません", "not a whole number"},
    {"整数の配列ではありません", "not a list of whole numbers"},
    {"\"%1\" か \"%2\" のどちらかにしてください", "must be \"%1\" or \"%2\""},
    {"タイヤサイズの周長 %1 mm と違います", "differs from the tyre size's circumference, %1 mm"},
    {.japanese = "ファイルが大きすぎます（%nバイトまで）",
     .english = "File too large (at most %n byte)",
     .englishPlural = "File too large (at most %n bytes)"},
    {.japanese = "入れ子が%n段より深くなっています（%1バイト目）",
     .english = "Nested deeper than %n level (byte %1)",
     .englishPlural = "Nested deeper than %n levels (byte %1)"},
    {"数ではありません", "not a number"},
    {.japanese = "小数は%n桁までです",
     .english = "at most %n decimal",
     .note = "a file's value refused",
     .englishPlural = "at most %n decimals"},
    {"タイヤサイズは「幅-ビード径」で入力してください (例: 37-622)",
     "Type the size as width-BSD, e.g. 37-622"},
    {"タイヤ幅は%1～%2 mmで入力してください", "The tyre's width must be %1–%2 mm"},
    {"ビード径は %1 mm のどれかにしてください", "The bead-seat diameter must be one of %1 mm"},
    {.japanese = "ファイルが大きすぎます（%n バイトまで）",
     .english = "the file is too large (%n byte at most)",
     .englishPlural = "the file is too large (%n bytes at most)"},
    {"整数として読めません", "Not a whole number"},
    {"数として読めません（小数点は「.」）", "Not a number (decimal mark \".\")"},
    {"数として読めません（小数点は「%1」か「.」）", "Not a number (decimal mark \"%1\" or \".\")"},
    {"小数は入力できません", "No decimals"},
    {.japanese = "小数は%n桁までです",
     .english = "At most %n decimal",
     .englishPlural = "At most %n decimals"},
    {"桁が多すぎます", "Too many digits"},
    {.japanese = "%1。%2", .english = "%1. %2", .note = "a reason, then what the field takes"},
    {"設定ファイル %1 を読めません: "
     "%2\nウィンドウは最初の設定で開き、今回の設定は保存されません。セットアップは [ファイル] > "
     "[名前を付けて保存] でファイルに保存できます。",
     "Cannot read the settings file %1: %2\nThe window opens with its first settings and keeps "
     "none of this session's. The set-up can be saved to a file with File > Save As."},
    {"設定ファイル %1 に書き込めません: "
     "%2\n今回の設定は、次にウィンドウを開いたときには戻りません。セットアップは [ファイル] > "
     "[名前を付けて保存] でファイルに保存できます。",
     "Cannot save the settings file %1: %2\nThis session's settings will not be there the next "
     "time the window opens. The set-up can be saved to a file with File > Save As."},
    {.japanese = "保存されていた設定のうち %n 項目は使える値でなかったため、初期値に戻しました: %1",
     .english = "%n kept setting held no valid value and is back to its default: %1",
     .englishPlural = "%n kept settings held no valid values and are back to their defaults: %1"},
    {.japanese = "%1: %2", .english = "%1: %2", .note = "set-up, field"},
    {"%1: %2", "%1: %2"},
    {"最大ステップは%1～%2 %の範囲で入力するか、空欄にしてください",
     "Enter a largest step of %1 to %2 %, or leave it empty"},
    {"ディレイラーの種類の一覧にありません", "no derailleur class of the list"},
    {"この種類は実際のケージごとの種類に分かれました。%1 のうち合うものに書き換えてください",
     "this class was split into the classes of its real cages; write the one that fits, of %1"},
    {.japanese = "～", .english = "–", .note = "between the ends of a range"},
    {"内装変速ハブのギア比がカタログにありません",
     "Its internal-gear hub ratios are not in the catalogue"},
    {"範囲外です（%1）", "out of range (%1)"},
    {"ディレイラーの種類と、入力したディレイラーの値は同時に指定できません",
     "a derailleur class and typed derailleur figures exclude each other: give one or the other"},
    {"保存されていた一覧から、使えない項目と数を超えた項目を除き、残りはそのまま使います: %1",
     "Entries of a kept list that were not valid, or beyond its count, were dropped; the others "
     "are used as they were: %1"},
    {"リンクを開けないため、最初の設定で開きました: %1",
     "The link could not be opened, so the starting set-ups are shown: %1"},
    {.japanese = "リンクが長すぎます（%n文字まで）",
     .english = "it is too long (at most %n character)",
     .englishPlural = "it is too long (at most %n characters)"},
    {"このプログラムのリンクではありません", "it is not a link of this program"},
    {"この呼び名は %1 のどれかのサイズです。幅-ビード径で入力してください",
     "This name stands for more than one size: %1. Enter the width-BSD size"},
    {"新しい版のリンクです（読めるのは版%1まで）",
     "it was made by a newer version (this one reads up to version %1)"},
    {"設定 %1: %2", "set-up %1: %2"},
    {"変速パターンは、チェーンリングが2枚か3枚の外装変速の設定にだけあります。この設定はチェーンリングが1枚です",
     "A shift pattern is given only for a derailleur set-up with 2 or 3 chainrings; this set-up has "
     "one chainring"},
    {"変速パターンは、チェーンリングが2枚か3枚の外装変速の設定にだけあります。この設定は内装変速です",
     "A shift pattern is given only for a derailleur set-up with 2 or 3 chainrings; this set-up has "
     "an internal-gear hub"},
    {"隣り合うチェーンリングの間に、リアを2段まで軽くしてより重いギアに移れるフロント変速がありません"
     "（クロスのギアは使いません）",
     "No front shift between adjacent chainrings reaches a harder gear with the rear at most two "
     "sprockets easier (cross-chained gears are not ridden)"},
};

}  // namespace

// The span views an array of static storage, so the pointers that the look-up index keeps into it
// stay valid for the whole run. The order of entries here does not matter, because the index sorts
// them.
std::span<const Entry> ProblemWords() { return kWords; }

}  // namespace velra::gear
