#pragma once
// What the program writes to the terminal: the command-line help and the
// one-line reports of a start that cannot go on. The window speaks Japanese;
// the terminal follows the user's locale, Japanese or else English. Every
// line is the program's own: the toolkit's parser words its refusals in
// English only, and the C library its error texts in whatever languages it
// has installed, so neither is passed through.
#include <QLocale>

namespace velra::app {

struct ConsoleTexts {
    // The language: the gear commands speak it too.
    bool japanese;
    const char* usage;          // --help, several lines
    const char* unknownOption;  // %1: the option as typed, dashes and all
    const char* valueForAFlag;  // %1: the option given a value, as typed up to its "="
    const char* noDisplay;      // no display server could be opened
    const char* missingJapaneseFont;
    // The gear commands run in the gear window's module, which could not be
    // loaded. %1: what the loader said of each place looked in.
    const char* gearModuleMissing;
    // The output of --help or --version could not be written. %1: the
    // reason, one of those below.
    const char* writeError;
    const char* noSpaceLeft;
    const char* quotaExceeded;
    const char* brokenPipe;     // the reader went away, with the pipe signal ignored
    const char* outputNotOpen;  // standard output closed, or open only for reading
    const char* deviceError;
    const char* otherWriteFailure;  // %1: the system's error number
};

inline constexpr ConsoleTexts kEnglishTexts{
    .japanese = false,
    .usage =
        "Usage: velra [OPTION]\n"
        "       velra COMMAND [OPTION]...\n"
        "Bicycle gear ratio and cadence calculator. Without a command it opens its window.\n"
        "\n"
        "Commands, which print their answer and end without a window:\n"
        "  table  the gear table of a set-up\n"
        "  fit    chain length, rear-derailleur capacity and skid patches of a set-up\n"
        "  find   drivetrains of the catalogues for a climb and a top speed\n"
        "Only the first word can name a command; `velra COMMAND --help` lists its options.\n"
        "\n"
        "  -h, --help     show this help and exit\n"
        "  -v, --version  show the version and exit\n",
    .unknownOption = "velra: unknown option '%1' (velra --help lists the options)\n",
    .valueForAFlag = "velra: option '%1' takes no value (velra --help lists the options)\n",
    .noDisplay =
        "velra: cannot open a display; set DISPLAY to a running X server or start "
        "velra in a desktop session\n",
    .missingJapaneseFont =
        "velra: no Japanese font is installed, the window's text cannot be "
        "shown; install the package fonts-ipafont-gothic\n",
    .gearModuleMissing = "velra: cannot load the gear module: %1\n",
    .writeError = "velra: write error: %1\n",
    .noSpaceLeft = "No space left on device",
    .quotaExceeded = "Disk quota exceeded",
    .brokenPipe = "Broken pipe",
    .outputNotOpen = "Standard output is not open for writing",
    .deviceError = "Input/output error",
    .otherWriteFailure = "Unexpected failure (error number %1)",
};

inline constexpr ConsoleTexts kJapaneseTexts{
    .japanese = true,
    .usage =
        "使い方: velra [オプション]\n"
        "       velra コマンド [オプション]...\n"
        "自転車のギア比とケイデンスの計算機です。コマンドなしで起動するとウィンドウを開きます。\n"
        "\n"
        "コマンド (ウィンドウを開かずに結果を表示して終了します):\n"
        "  table  設定のギア表\n"
        "  fit    設定のチェーンの長さ、リアディレイラーのキャパシティ、スキッドパッチ\n"
        "  find   登りと最高速度に合うカタログのドライブトレイン\n"
        "コマンドになるのは最初の語だけです。`velra コマンド --help` でオプションを表示します。\n"
        "\n"
        "  -h, --help     この使い方を表示して終了します\n"
        "  -v, --version  バージョンを表示して終了します\n",
    .unknownOption = "velra: 不明なオプション '%1' です (velra --help で一覧を表示します)\n",
    .valueForAFlag =
        "velra: オプション '%1' には値を指定できません (velra --help で一覧を表示します)\n",
    .noDisplay =
        "velra: ディスプレイを開けません。DISPLAY に動作中の X サーバーを指定するか、"
        "デスクトップ環境で起動してください\n",
    .missingJapaneseFont =
        "velra: 日本語フォントがないため文字を表示できません。"
        "パッケージ fonts-ipafont-gothic をインストールしてください\n",
    .gearModuleMissing = "velra: ギア表のモジュールを読み込めません: %1\n",
    .writeError = "velra: 書き込みエラー: %1\n",
    .noSpaceLeft = "デバイスに空き領域がありません",
    .quotaExceeded = "ディスク使用量の上限を超えました",
    .brokenPipe = "パイプが切断されました",
    .outputNotOpen = "標準出力が書き込み用に開かれていません",
    .deviceError = "入出力エラーです",
    .otherWriteFailure = "予期しないエラーです (エラー番号 %1)",
};

inline const ConsoleTexts& ConsoleTextsFor(const QLocale& locale) {
    return locale.language() == QLocale::Japanese ? kJapaneseTexts : kEnglishTexts;
}

}  // namespace velra::app
