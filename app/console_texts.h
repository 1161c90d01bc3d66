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
    const char* usage;          // --help, several lines
    const char* unknownOption;  // %1: the option as typed, dashes and all
    const char* valueForAFlag;  // %1: the option given a value, as typed up to its "="
    const char* noDisplay;      // no display server could be opened
    const char* missingJapaneseFont;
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
    .usage =
        "Usage: velra [OPTION]\n"
        "Bicycle gear ratio and cadence calculator. Without an option it opens its window.\n"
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
    .writeError = "velra: write error: %1\n",
    .noSpaceLeft = "No space left on device",
    .quotaExceeded = "Disk quota exceeded",
    .brokenPipe = "Broken pipe",
    .outputNotOpen = "Standard output is not open for writing",
    .deviceError = "Input/output error",
    .otherWriteFailure = "Unexpected failure (error number %1)",
};

inline constexpr ConsoleTexts kJapaneseTexts{
    .usage =
        "使い方: velra [オプション]\n"
        "自転車のギア比とケイデンスの計算機です。オプションなしで起動するとウィンドウを開きます。\n"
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
