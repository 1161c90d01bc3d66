#pragma once
// What the program writes to the terminal: the command-line help and the
// one-line reports of a start that cannot go on. The window speaks Japanese;
// the terminal follows the user's locale, Japanese or else English.
#include <QLocale>

namespace velra::app {

struct ConsoleTexts {
    const char* usage;          // --help, several lines
    const char* unknownOption;  // %1: the option's name as the parser read it
    const char* noDisplay;      // no display server could be opened
    const char* missingJapaneseFont;
};

inline constexpr ConsoleTexts kEnglishTexts{
    .usage =
        "Usage: velra [OPTION]\n"
        "Bicycle gear ratio and cadence calculator. Without an option it opens its window.\n"
        "\n"
        "  -h, --help     show this help and exit\n"
        "  -v, --version  show the version and exit\n",
    .unknownOption = "velra: unknown option '%1' (velra --help lists the options)\n",
    .noDisplay =
        "velra: cannot open a display; set DISPLAY to a running X server or start "
        "velra in a desktop session\n",
    .missingJapaneseFont =
        "velra: no Japanese font is installed, the window's text cannot be "
        "shown; install the package fonts-ipafont-gothic\n",
};

inline constexpr ConsoleTexts kJapaneseTexts{
    .usage =
        "使い方: velra [オプション]\n"
        "自転車のギア比とケイデンスの計算機です。オプションなしで起動するとウィンドウを開きます。\n"
        "\n"
        "  -h, --help     この使い方を表示して終了します\n"
        "  -v, --version  バージョンを表示して終了します\n",
    .unknownOption = "velra: 不明なオプション '%1' です (velra --help で一覧を表示します)\n",
    .noDisplay =
        "velra: ディスプレイを開けません。DISPLAY に動作中の X サーバーを指定するか、"
        "デスクトップ環境で起動してください\n",
    .missingJapaneseFont =
        "velra: 日本語フォントがないため文字を表示できません。"
        "パッケージ fonts-ipafont-gothic をインストールしてください\n",
};

inline const ConsoleTexts& ConsoleTextsFor(const QLocale& locale) {
    return locale.language() == QLocale::Japanese ? kJapaneseTexts : kEnglishTexts;
}

}  // namespace velra::app
